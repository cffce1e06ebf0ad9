#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "splines/RotationData.h"
#include "splines/SplinePosition.h"
#include "stagetime/characters/CharacterData.h"

namespace engine
{
class Spline;
}

namespace holms
{
class StageTimeDirection;

/// One stretch of a stage-time object's motion on one spline, between an initial and a final moment.
/// Between them the object moves with constant acceleration (its speed changes linearly with time),
/// unless a root-motion curve shapes the motion. A final time of the largest float marks an open end:
/// the object stands at the initial offset for ever.
///
/// A value record: copied in and out of the period history, so copying allocates nothing (the curves
/// are shared, immutable). A default period has no spline; it is the empty value of failed look-ups.
class StageTimePeriod
{
public:
    /// One end of a period.
    struct Moment
    {
        /// Offset, speed, time and movement speed index -1, default rotation, animation 0, loop time 0.
        static Moment CreateNew();
        static Moment CreateCopy(const Moment& moment) { return moment; }

        /// The facing asked for at `position`: the base rotation of `rotation.type()`, then a turn of
        /// `rotation.value()` degrees about the world up axis.
        engine::Quaternion GetRotation(const SplinePosition& position) const;
        /// The base rotation of a rotation type. The node types look for a spline node near this moment's
        /// own offset on the position's spline; unknown types act as `RelativeToSpline`.
        engine::Quaternion GetRotation(const SplinePosition& position, RotationData::Type type) const;
        /// The rotation of the spline node nearest `position` when that node lies within 0.1 of it: the
        /// node's own rotation for an offset of (almost) 0, else the spline's orientation `offset` away
        /// from the node on the node's default spline. Otherwise the spline's orientation at `position`.
        static engine::Quaternion GetNodeOffsetRotation(const SplinePosition& position, float offset);

        template <class V>
        void Fields(V& v)
        {
            v("offset", offset);
            v("speed", speed);
            v("time", time);
            v("movementSpeedIndex", movementSpeedIndex);
            v("rotation", rotation);
            v("animationIdentifier", animationIdentifier);
            v("animationMovementLoopTime", animationMovementLoopTime);
        }

        /// World units along the spline.
        float offset = 0.0f;
        /// World units per stage second.
        float speed = 0.0f;
        /// Stage seconds; the largest float in a final moment marks an open end.
        float time = 0.0f;
        /// Index into the moving object's movement speed table: -1 invalid, 0 idle, 1 default.
        int32_t movementSpeedIndex = 0;
        RotationData rotation;
        /// The character animation at this moment; 0 means it follows from `movementSpeedIndex`.
        int32_t animationIdentifier = 0;
        /// Phase (in loops) of the looping movement animation here; negative while not yet computed.
        float animationMovementLoopTime = 0.0f;
    };

    StageTimePeriod() = default;
    /// A point period: both moments at the position's offset with that speed, time and movement index.
    StageTimePeriod(float time, const SplinePosition& position, float speed, int32_t movementIndex);

    // Derived values.

    float duration() const { return final.time - initial.time; }
    float distance() const { return final.offset - initial.offset; }
    float speedDelta() const { return final.speed - initial.speed; }
    /// speedDelta ÷ duration; 0 for a period of no duration.
    float acceleration() const;
    SplinePosition initial_pos() const { return SplinePosition(spline, initial.offset); }
    SplinePosition final_pos() const { return SplinePosition(spline, final.offset); }

    /// Maps the time ratio (0..1) to the distance ratio (0..1); none for constant acceleration.
    const std::shared_ptr<const engine::AnimationCurve>& rootMotionOverride() const
    {
        return _rootMotionOverride;
    }
    void SetRootMotionOverride(std::shared_ptr<const engine::AnimationCurve> curve);
    /// The root-motion curve's inverse (distance ratio to time ratio), built on first use; none without
    /// a root-motion curve.
    const std::shared_ptr<const engine::AnimationCurve>& inverseRootMotionOverride() const;

    // Operations.

    /// distance ÷ mean speed; 0 for no distance.
    float CalculateDuration() const;
    bool IsNullOrDefault() const { return !spline; }
    bool IsValid() const { return static_cast<bool>(spline); }

    /// The zero-length period that starts where this one ends, with the final animation still to be
    /// filled in (identifier 0, loop time -1).
    StageTimePeriod InitNextPeriod() const;
    /// A copy ending at `offset`, its final time moved to match the mean speed (the initial time when the
    /// distance is not positive).
    StageTimePeriod WithFinalOffset(float offset) const;

    /// Distance moved after the time ratio r: along the root-motion curve when there is one, else with
    /// constant acceleration up to r = 1 and the mean speed beyond.
    float ConvertRatioToDistanceMoved(float ratio) const;
    /// The position at stage time `time`. Without a root-motion curve the time is raised to at least 0 and
    /// the distance kept within the period; the root-motion curve's path is not clamped.
    SplinePosition InterpolatePosition(float time) const;
    engine::Quaternion InterpolateOrientation(float time) const;
    /// The inverse of `InterpolatePosition`: the stage time at which the object is at `splineOffset`,
    /// within [initial time, final time] for offsets inside the period; the initial time for open-ended
    /// and standing periods.
    float CalculateStageTimeWithinPeriod(float splineOffset) const;

    /// The same spline object and initial offset <= offset < final offset.
    bool Contains(const engine::Spline* onSpline, float offset) const;
    bool Contains(const SplinePosition& position) const;
    /// initial time <= t <= final time.
    bool ContainsTime(float time) const;

    /// Loop phases of a looping movement animation at a time ratio, counted from the initial moment
    /// (remainder by 1, sign kept) or back from the final moment (wrapped into 0..1). The animation is
    /// distance-based when it has a movement distance and does not use its root-motion curve.
    float GetInitialAnimationMovementLoopTime(const CharacterData::AnimationData& animation,
                                              float ratio) const;
    float GetFinalAnimationMovementLoopTime(const CharacterData::AnimationData& animation, float ratio) const;
    /// The final loop phase (0..1) that makes the animation start this period at `start`: the loops the
    /// period covers (by distance, or by time over the clip length) added to `start`, wrapped. A clip of
    /// no length covers no loops.
    float CalculateFinalAnimLoopTimeFromDesiredStartTime(const CharacterData::AnimationData& animation,
                                                         float start) const;

    /// "Period fromT:{0} O:{1} to-> T:{2} O {3}".
    std::string ToString() const;

    template <class V>
    void Fields(V& v)
    {
        v("direction", direction);
        v("spline", spline);
        v("initial", initial);
        v("final", final);
        v("_rootMotionOverride", _rootMotionOverride);
        v("animationBlendCurve", animationBlendCurve);
    }

    /// The direction that generated the period, and that generates the one after it; none when the
    /// controller continues on its own.
    engine::Ref<StageTimeDirection> direction;
    /// None marks an empty period.
    engine::Ref<engine::Spline> spline;
    Moment initial;
    Moment final;
    /// The blend weight of the final animation over the initial one at a time ratio; without it the
    /// character animator blends by the time ratio itself.
    std::shared_ptr<const engine::AnimationCurve> animationBlendCurve;

private:
    std::shared_ptr<const engine::AnimationCurve> _rootMotionOverride;
    /// A cache, not part of the period's value: a copy carries what was built so far.
    mutable std::shared_ptr<const engine::AnimationCurve> _inverseRootMotionOverride;
};

}  // namespace holms
