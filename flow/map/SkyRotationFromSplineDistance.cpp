/*
 * Turns the sky as the selected marker changes. Two static events feed it, a marker becoming
 * interactable and the start of a custom transition, and both go through OnSelected, which only
 * moves the target angles and remembers the marker. Update then smooths the current angles towards
 * those targets and applies the change since the previous frame. A custom transition also alters
 * the horizontal smoothing time, so the sky's pace follows the length of that transition.
 */
#include "flow/map/SkyRotationFromSplineDistance.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/time/Time.h"
#include "engine/tween/Easing.h"
#include "flow/levels/HolmData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/map/HolmReferenceObject.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
void SkyRotationFromSplineDistance::Start()
{
    if (!camera)
        camera.Reset(engine::Camera::GetMain());
    // Update damps with customSmoothTime, which starts at zero, so it takes the ordinary value
    // before any selection arrives.
    customSmoothTime = smoothTime;
    HolmReferenceObject::OnBecameInteractable.Add(this, &SkyRotationFromSplineDistance::OnSelected);
    GameLevelsInputController::OnBeginCustomTransition.Add(
        this, &SkyRotationFromSplineDistance::OnCustomTransition);
}

void SkyRotationFromSplineDistance::OnDestroy()
{
    HolmReferenceObject::OnBecameInteractable.Remove(this, &SkyRotationFromSplineDistance::OnSelected);
    GameLevelsInputController::OnBeginCustomTransition.Remove(
        this, &SkyRotationFromSplineDistance::OnCustomTransition);
}

void SkyRotationFromSplineDistance::OnSelected(HolmReferenceObject* holm)
{
    HolmReferenceObject* last = lastHolm.Get();
    // A custom transition has already passed its marker through here, so the same marker becoming
    // interactable later must not add a second step.
    if (!holm || holm == last)
        return;
    // The first marker is only remembered: with nothing to compare it with, the sky stays where it
    // is.
    if (last)
    {
        if (holm->memory() != last->memory())
            hTarget += sequenceDelta * engine::Mathf::Sign(holm->arrivalTime() - last->arrivalTime());
        else if (holm->IsSnapshot() || last->IsSnapshot())
            vTarget += holm->IsSnapshot() ? snapshotVDelta : -snapshotVDelta;
        else
        {
            // A level step within one memory goes back to the ordinary pace, dropping the one a
            // custom transition left behind.
            customSmoothTime = smoothTime;
            const int32_t now = holm->holm ? holm->holm->GetHolmIndex() : 0;
            const int32_t before = last->holm ? last->holm->GetHolmIndex() : 0;
            // Only the direction counts, not the distance: going from index 4 to 2 gives a sign of
            // -1, so the default step is -10 degrees.
            hTarget += engine::Mathf::Sign(static_cast<float>(now - before)) * holmDelta;
        }
    }
    lastHolm.Reset(holm);
}

void SkyRotationFromSplineDistance::OnCustomTransition(HolmReferenceObject* holm, float duration,
                                                       float animDelay)
{
    // Must come first, since a level step in OnSelected resets customSmoothTime, which is then set
    // for this transition below.
    OnSelected(holm);
    // An ease still running from an earlier transition would keep overwriting customSmoothTime.
    StopRoutine(easeTask);
    easeTask = {};
    if (animDelay <= 0.0f)
    {
        customSmoothTime = duration / 2.0f;
        return;
    }
    easeTask = StartRoutine(EaseSmoothTime(duration / 2.0f, animDelay));
}

engine::Routine SkyRotationFromSplineDistance::EaseSmoothTime(float target, float over)
{
    // Held almost still at first, then following the boat.
    float t = 0.0f;
    while (t < over)
    {
        t += engine::Time::GetDeltaTime();
        // With a target of 1.5 and a delay of 2 seconds, one second in gives 0.25 after easing, so
        // the smoothing time is still about 75.4.
        customSmoothTime =
            engine::Ease(engine::EasingType::easeInQuad, 100.0f, target, std::min(t / over, 1.0f));
        co_await engine::NextFrame{};
    }
    customSmoothTime = target;
}

void SkyRotationFromSplineDistance::Update()
{
    const engine::Camera* view = camera.Get();
    if (!view)
        return;
    const float dt = engine::Time::GetDeltaTime();
    const float stageTime = StageTimeManager::GetTime(TimeType::StageTime);
    // A non-zero rate replaces the target every frame, so selection steps have no lasting effect
    // on that axis.
    if (sceneTimeH != 0.0f)
        hTarget = stageTime * sceneTimeH;
    if (sceneTimeV != 0.0f)
        vTarget = stageTime * sceneTimeV;
    currH = engine::Mathf::SmoothDamp(currH, hTarget, deltaHVel, customSmoothTime, maxSpeed, dt);
    currV = engine::Mathf::SmoothDamp(currV, vTarget, deltaVVel, snapshotSmooth, snapshotMaxSpeed, dt);
    const engine::Transform* eye = view->GetTransform();
    const engine::Vector3 axis =
        eye->TransformDirection(engine::Vector3(0.0f, std::sin(primaryAxisTilt), std::cos(primaryAxisTilt)));
    engine::Transform* sky = GetTransform();
    // The turns multiply on the left, so they act about the camera's world axes rather than the
    // sky's own. Only differences are applied: a currH going from 10 to 12 turns the sky by 2
    // degrees.
    sky->SetRotation(engine::QuaternionAngleAxis(currH - prevH, axis) *
                     engine::QuaternionAngleAxis(currV - prevV, eye->GetRight()) * sky->GetRotation());
    prevH = currH;
    prevV = currV;
}

}  // namespace holms
