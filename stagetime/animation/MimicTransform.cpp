/*
 * Copies a target's transform onto its own object, or blends between two targets while a hand-over
 * runs. Start, Update and LateUpdate all lead to UpdateTransform, which picks the path:
 * StepHandOver while an old target exists and the settings are valid, Match otherwise.
 * LerpToNewTransform only stores the targets and resets the timer, so the object first moves at
 * the next UpdateTransform.
 */
#include "stagetime/animation/MimicTransform.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void MimicTransform::Start()
{
    UpdateTransform();
}

void MimicTransform::Update()
{
    if (updateMode == UpdateMode::PerFrame)
        UpdateTransform();
}

void MimicTransform::LateUpdate()
{
    if (updateMode == UpdateMode::LateFrame)
        UpdateTransform();
}

void MimicTransform::UpdateTransform()
{
    if (!engine::Application::IsPlaying() && !mimicInEditMode)
        return;
    const engine::Transform* to = target.Get();
    if (!to)
        return;
    const engine::Transform* from = oldTarget.Get();
    // Without valid settings the hand-over could never progress (a zero duration divides by 0), and an
    // old target that has been destroyed leaves nothing to travel from: both end it at once.
    if (from && lerpSettings.IsValid())
    {
        StepHandOver(*from, *to);
        return;
    }
    oldTarget.Reset();
    Match(*to);
}

void MimicTransform::LerpToNewTransform(engine::Transform* newTarget, const engine::AnimationCurve& curve,
                                        float duration, TimeType timeType)
{
    LerpToNewTransform(newTarget, LerpSettings(curve, duration, timeType));
}

void MimicTransform::LerpToNewTransform(engine::Transform* newTarget, const LerpSettings& settings)
{
    // Settings that cannot progress make it a plain switch rather than a hand-over that never ends.
    oldTarget = settings.IsValid() ? target : engine::Ref<engine::Transform>();
    // The old target has to be taken before this line overwrites it, or the hand-over would start
    // at its own destination.
    target.Reset(newTarget);
    lerpTimer = 0.0f;
    lerpSettings = settings;
}

bool MimicTransform::IsTransferring() const
{
    return oldTarget && lerpTimer < lerpSettings.duration;
}

void MimicTransform::SetLerpFinishTime(float duration)
{
    // A new duration shorter than the time already run ends the hand-over at the next
    // UpdateTransform.
    if (IsTransferring())
        lerpSettings.duration = duration;
}

void MimicTransform::Match(const engine::Transform& from)
{
    engine::Transform* own = GetTransform();
    if (mimicPosition)
        own->SetPosition(from.GetPosition());
    if (mimicRotation)
        own->SetRotation(AxisMask::Mask(rotationAxis, from.GetRotation()));
    if (mimicScale)
        own->SetLocalScale(from.GetLocalScale());
}

void MimicTransform::StepHandOver(const engine::Transform& from, const engine::Transform& to)
{
    lerpTimer += TimeTypeUtils::GetDeltaTime(lerpSettings.timeType);
    // Only the progress is clamped, not the curve's result, so an overshooting curve can carry the
    // blends below past either target. At 0.5 s of a 2 s hand-over the curve is read at 0.25.
    const float a = lerpSettings.curve.Evaluate(engine::Mathf::Clamp01(lerpTimer / lerpSettings.duration));
    engine::Transform* own = GetTransform();
    if (mimicPosition)
        own->SetPosition(engine::LerpUnclamped(from.GetPosition(), to.GetPosition(), a));
    if (mimicRotation)
    {
        // Both ends are masked before the blend, so it runs between the same rotations that Match
        // would set.
        own->SetRotation(engine::SlerpUnclamped(AxisMask::Mask(rotationAxis, from.GetRotation()),
                                                AxisMask::Mask(rotationAxis, to.GetRotation()), a));
    }
    if (mimicScale)
        own->SetLocalScale(engine::LerpUnclamped(from.GetLocalScale(), to.GetLocalScale(), a));
    // The last step still uses the curve's value at 1. Dropping the old target then sends later
    // calls to Match, which lands on the target whatever value the curve ended on.
    if (lerpTimer >= lerpSettings.duration)
        oldTarget.Reset();
}

}  // namespace holms
