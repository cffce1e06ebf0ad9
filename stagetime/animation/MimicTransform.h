#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/AxisMask.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// Keeps its object on a target transform: position, masked rotation and local scale, each under its
/// flag. A new target can be taken over with an eased hand-over, during which the object travels from
/// the old target to the new one along a curve (which may overshoot).
class MimicTransform : public engine::Behaviour
{
public:
    enum class UpdateMode : int32_t
    {
        PerFrame = 0,
        LateFrame = 1,
        /// Only when `UpdateTransform` is called.
        MANUAL = 2,
    };

    /// How a hand-over runs: `curve` over 0..1 of its progress, `duration` in seconds of `timeType`.
    struct LerpSettings
    {
        LerpSettings() = default;
        LerpSettings(engine::AnimationCurve curve, float duration, TimeType timeType)
            : curve(std::move(curve)), duration(duration), timeType(timeType)
        {
        }

        /// A curve with keys and a duration above 0.
        bool IsValid() const { return curve.GetLength() > 0 && duration > 0.0f; }

        template <class V>
        void Fields(V& v)
        {
            v("curve", curve);
            v("duration", duration);
            v("timeType", timeType);
        }

        engine::AnimationCurve curve;
        float duration = 0.0f;
        TimeType timeType = TimeType::StageTime;
    };

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// Follows now: advances a hand-over, or matches the target. Nothing without a target, nor outside
    /// play unless `mimicInEditMode`.
    void UpdateTransform();
    /// Starts a hand-over from the current target to `newTarget`. Settings that are not valid (no curve,
    /// a duration of 0 or less) make it a plain switch: the object matches the new target at once.
    void LerpToNewTransform(engine::Transform* newTarget, const engine::AnimationCurve& curve, float duration,
                            TimeType timeType);
    void LerpToNewTransform(engine::Transform* newTarget, const LerpSettings& settings);
    /// A hand-over is under way and has time left.
    bool IsTransferring() const;
    /// While transferring, replaces the hand-over's duration; otherwise nothing.
    void SetLerpFinishTime(float duration);
    /// Adds to the stored duration, whether or not a hand-over is under way.
    void AdjustLerpTime(float delta) { lerpSettings.duration += delta; }

    float lerpDuration() const { return lerpSettings.duration; }
    const engine::AnimationCurve& lerpCurve() const { return lerpSettings.curve; }
    TimeType lerpTimeType() const { return lerpSettings.timeType; }

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("mimicInEditMode", mimicInEditMode);
        v("mimicPosition", mimicPosition);
        v("mimicRotation", mimicRotation);
        v("mimicScale", mimicScale);
        v("rotationAxis", rotationAxis);
        v("updateMode", updateMode);
        v("oldTarget", oldTarget);
        v("lerpTimer", lerpTimer);
        v("lerpSettings", lerpSettings);
    }

    engine::Ref<engine::Transform> target;
    bool mimicInEditMode = true;
    bool mimicPosition = true;
    bool mimicRotation = true;
    bool mimicScale = true;
    /// The Euler angles of the target's rotation that are copied; the others read 0.
    AxisMask rotationAxis = AxisMask::ALL;
    UpdateMode updateMode = UpdateMode::PerFrame;
    /// The target being left during a hand-over; none otherwise.
    engine::Ref<engine::Transform> oldTarget;
    /// Seconds of the hand-over's clock since it began.
    float lerpTimer = 0.0f;
    LerpSettings lerpSettings;

private:
    void Match(const engine::Transform& from);
    void StepHandOver(const engine::Transform& from, const engine::Transform& to);
};
ENUM_NAMES(MimicTransform::UpdateMode, PerFrame, LateFrame, MANUAL)

}  // namespace holms
