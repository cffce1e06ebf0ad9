/*
 * Turns a stage time into a place and facing on a spline, and an offset back into a time, using
 * the two end moments and an optional root-motion curve. Forwards, a time becomes a ratio, the
 * ratio a distance moved, and the distance is added to the initial offset.
 * CalculateStageTimeWithinPeriod solves the same motion for time, so a change to one direction
 * needs the matching change in the other. The inverse curve is the only cached state: it is built
 * on first request and dropped when the curve is replaced. The loop-phase methods reuse the same
 * distance calculation to keep a movement animation in step with the travel.
 */
#include "stagetime/objects/StageTimePeriod.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "engine/text/Format.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/math/MathUtils.h"
#include "splines/SplinePositionUtils.h"

namespace holms
{
namespace
{
using engine::Mathf;

const engine::Vector3 kWorldUp(0.0f, 1.0f, 0.0f);

/// A node whose offset lies this close to the asked position counts as "at" it.
constexpr float kNodeTolerance = 0.1f;
// Offsets smaller than this count as zero and select the node's own rotation; the 0.1 steps passed
// by GetRotation lie well above it.
constexpr float kNodeOffsetRotationEpsilon = 0.0001f;
/// Below this duration a period has no meaningful rotation blend.
constexpr float kMinimumBlendDuration = 0.0001f;
constexpr int kInverseCurveSamples = 10;

// Speed is linear in time, so the mean of the end speeds times the duration is exactly the
// distance: 2 to 4 over 2 seconds covers 6.
float MeanSpeed(const StageTimePeriod::Moment& a, const StageTimePeriod::Moment& b)
{
    return (a.speed + b.speed) * 0.5f;
}

/// Clamps into the interval between 0 and `limit`, whichever side of 0 it lies.
float ClampBetweenZeroAnd(float value, float limit)
{
    // A period may end at a lower offset than it starts, which makes the limit negative and swaps
    // the bounds. With a limit of -4, a value of -6 becomes -4 and a value of 1 becomes 0.
    return limit >= 0.0f ? Mathf::Clamp(value, 0.0f, limit) : Mathf::Clamp(value, limit, 0.0f);
}

/// The time ratio of `time` in a period. A period of no duration is over the moment it starts; the
/// ratio would otherwise be a division by zero.
float TimeRatio(const StageTimePeriod& period, float time)
{
    const float duration = period.duration();
    // The ratio is not clamped: in a period from 10 to 14, time 12 gives 0.5 but 16 gives 1.5, so
    // callers must cope with values outside 0..1.
    if (duration > 0.0f)
        return (time - period.initial.time) / duration;
    return time >= period.initial.time ? 1.0f : 0.0f;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Moment

StageTimePeriod::Moment StageTimePeriod::Moment::CreateNew()
{
    // The -1 values tell an unfilled moment from a real one at offset 0 and time 0, which is what
    // a default-constructed Moment looks like.
    Moment moment;
    moment.offset = -1.0f;
    moment.speed = -1.0f;
    moment.time = -1.0f;
    moment.movementSpeedIndex = -1;
    moment.rotation = RotationData(RotationData::Type::RelativeToSpline, 0.0f);
    moment.animationIdentifier = 0;
    moment.animationMovementLoopTime = 0.0f;
    return moment;
}

engine::Quaternion StageTimePeriod::Moment::GetRotation(const SplinePosition& position) const
{
    return GetRotation(position, rotation.type()) * engine::QuaternionAngleAxis(rotation.value(), kWorldUp);
}

engine::Quaternion StageTimePeriod::Moment::GetRotation(const SplinePosition& position,
                                                        RotationData::Type type) const
{
    // Node types search around the moment's own offset, so their rotation stays tied to that node
    // while the object travels. RelativeToSpline uses the passed position instead and so follows
    // the spline's bends.
    const SplinePosition atMoment(position.spline(), offset);
    switch (type)
    {
        case RotationData::Type::RelativeToNode:
            return GetNodeOffsetRotation(atMoment, 0.0f);
        // At a corner the facing just before the node differs from the one just after it, hence
        // the two cases that step 0.1 back or forward.
        case RotationData::Type::RelativeToNodeIN:
            return GetNodeOffsetRotation(atMoment, -kNodeTolerance);
        case RotationData::Type::RelativeToNodeOUT:
            return GetNodeOffsetRotation(atMoment, kNodeTolerance);
        case RotationData::Type::Absolute:
            return engine::QuaternionIdentity();
        case RotationData::Type::RelativeToSpline:
        default:
            return position.GetOrientation();
    }
}

engine::Quaternion StageTimePeriod::Moment::GetNodeOffsetRotation(const SplinePosition& position,
                                                                  float offset)
{
    engine::Spline* onSpline = position.spline();
    const engine::SplineNode* node = position.FindNearestSplineNode();
    float nodeParam = 0.0f;
    if (onSpline && node && node->TryGetParameter(onSpline, nodeParam))
    {
        // The node's parameter is a fraction of the spline's length: 0.25 on a spline of length 40
        // is offset 10, so a position at 10.05 counts as at the node and one at 10.5 does not.
        const float nodeOffset = nodeParam * onSpline->GetLength();
        if (MathUtils::Almost(nodeOffset, position.offset(), kNodeTolerance))
        {
            if (std::fabs(offset) < kNodeOffsetRotationEpsilon)
                return node->GetRotation();
            const SplinePosition atNode =
                SplinePositionUtils::GetSplinePosition(node, node->GetDefaultSpline());
            return SplinePositionUtils::AddOffset(atNode, offset).Wrapped().GetOrientation();
        }
    }
    return position.GetOrientation();
}

// ---------------------------------------------------------------------------------------------------
// Period

StageTimePeriod::StageTimePeriod(float time, const SplinePosition& position, float speed,
                                 int32_t movementIndex)
    : spline(position.spline())
{
    initial.offset = position.offset();
    initial.speed = speed;
    initial.time = time;
    initial.movementSpeedIndex = movementIndex;
    // Copied last, once the initial moment is filled, so that duration and distance both start at
    // 0.
    final = initial;
}

float StageTimePeriod::acceleration() const
{
    const float periodDuration = duration();
    return periodDuration == 0.0f ? 0.0f : speedDelta() / periodDuration;
}

void StageTimePeriod::SetRootMotionOverride(std::shared_ptr<const engine::AnimationCurve> curve)
{
    _rootMotionOverride = std::move(curve);
    // An inverse kept from the previous curve would turn distances into times of the wrong motion.
    _inverseRootMotionOverride.reset();
}

const std::shared_ptr<const engine::AnimationCurve>& StageTimePeriod::inverseRootMotionOverride() const
{
    if (_rootMotionOverride && !_inverseRootMotionOverride)
    {
        _inverseRootMotionOverride = std::make_shared<const engine::AnimationCurve>(
            AnimationCurveUtils::GetInverseOfPositiveCurve(*_rootMotionOverride, kInverseCurveSamples));
    }
    return _inverseRootMotionOverride;
}

float StageTimePeriod::CalculateDuration() const
{
    // Tested before dividing because a standing period has a mean speed of 0 as well, and 0/0
    // would give NaN.
    const float periodDistance = distance();
    if (periodDistance == 0.0f)
        return 0.0f;
    return periodDistance / MeanSpeed(initial, final);
}

StageTimePeriod StageTimePeriod::InitNextPeriod() const
{
    StageTimePeriod next;
    next.spline = spline;
    // The whole moment carries over, including speed, rotation and loop phase, so motion and
    // animation continue without a jump. The direction and the curves are left empty for whoever
    // generates the period.
    next.initial = final;
    next.final.offset = final.offset;
    next.final.speed = final.speed;
    next.final.time = final.time;
    next.final.movementSpeedIndex = final.movementSpeedIndex;
    next.final.rotation = final.rotation;
    next.final.animationIdentifier = 0;
    next.final.animationMovementLoopTime = -1.0f;
    return next;
}

StageTimePeriod StageTimePeriod::WithFinalOffset(float offset) const
{
    StageTimePeriod copy = *this;
    copy.final.offset = offset;
    const float moved = offset - initial.offset;
    // Both speeds stay as they were; only the final offset and time change. A period from offset 0
    // at time 10 with speeds 2 to 4, cut at offset 3, ends at 10 + 3 / 3 = 11.
    copy.final.time = moved > 0.0f ? initial.time + moved / MeanSpeed(initial, final) : initial.time;
    return copy;
}

float StageTimePeriod::ConvertRatioToDistanceMoved(float ratio) const
{
    if (_rootMotionOverride)
        return _rootMotionOverride->Evaluate(ratio) * distance();
    const float speedAtRatio = Mathf::Lerp(initial.speed, final.speed, ratio);
    // Mean speed so far times elapsed time. With speeds 2 to 4 over 2 seconds, ratio 0.5 gives (3
    // + 2) * 0.5 * 2 * 0.5 = 2.5, less than half of the full 6 because the object is still
    // speeding up.
    return (speedAtRatio + initial.speed) * ratio * duration() * 0.5f;
}

SplinePosition StageTimePeriod::InterpolatePosition(float time) const
{
    if (_rootMotionOverride)
    {
        const float offset =
            initial.offset + distance() * _rootMotionOverride->Evaluate(TimeRatio(*this, time));
        return SplinePosition(spline, offset);
    }
    const float from = Mathf::Max(time, 0.0f);
    // The clamp holds the object at the nearer end for times outside the period, and at its start
    // when the period covers no distance, however long it lasts.
    const float moved = ClampBetweenZeroAnd(ConvertRatioToDistanceMoved(TimeRatio(*this, from)), distance());
    return SplinePositionUtils::AddOffset(initial_pos(), moved);
}

engine::Quaternion StageTimePeriod::InterpolateOrientation(float time) const
{
    if (duration() <= kMinimumBlendDuration)
        return initial.GetRotation(initial_pos());

    const SplinePosition position = InterpolatePosition(time);
    // Both end facings are evaluated at the current position, not at their own ends, so
    // spline-relative ones keep turning with the spline while the blend runs.
    const engine::Quaternion from = initial.GetRotation(position);
    const engine::Quaternion to = final.GetRotation(position);
    float blend = Mathf::Clamp01((time - initial.time) / duration());
    // The curve shapes the turn as well as the travel, so the two progress together.
    if (_rootMotionOverride)
        blend = _rootMotionOverride->Evaluate(blend);
    return engine::Slerp(from, to, blend);
}

float StageTimePeriod::CalculateStageTimeWithinPeriod(float splineOffset) const
{
    const float p0 = initial.offset;
    const float u = initial.speed;
    const float t0 = initial.time;
    const float p1 = final.offset;
    const float w = final.speed;
    const float t1 = final.time;

    // Standing and open-ended periods have no single time for an offset, so the start time answers
    // for them.
    if (splineOffset == p0 || (u == 0.0f && w == 0.0f) || t1 == Mathf::MaxValue)
        return t0;

    const float moved = splineOffset - p0;
    if (w != u)
    {
        // Continuing the 2 to 4 example from offset 0 at time 10: a = 1, and offset 2.5 gives v =
        // sqrt(4 + 5) = 3 and elapsed = 5 / 5 = 1, so time 11.
        const float a = t1 == t0 ? 0.0f : (w - u) / (t1 - t0);
        // Float error makes the radicand slightly negative near the end of a deceleration to a stop.
        const float radicand = Mathf::Max(u * u + 2.0f * a * moved, 0.0f);
        const float v = std::sqrt(radicand);
        // (v - u) / a rewritten as 2d / (u + v): the same value, but without the division by a, which
        // is 0/0 for a period of no duration and loses every digit when the speeds barely differ.
        float elapsed = -1.0f;
        // When starting from rest with an offset behind the start, the radicand is raised to 0 and
        // both speeds are 0; the second form then yields 0, the start time. With no acceleration
        // either, elapsed stays -1 and is rejected below.
        if (u + v > 0.0f)
            elapsed = 2.0f * moved / (u + v);
        else if (a != 0.0f)
            elapsed = (v - u) / a;
        if (std::isfinite(elapsed) && elapsed >= 0.0f)
            return t1 >= t0 ? Mathf::Clamp(t0 + elapsed, t0, t1) : t0;
        // No answer from the accelerating form: fall through to the proportional one.
    }

    // At equal end speeds time is proportional to distance: from 0 to 6 between times 10 and 12,
    // offset 1.5 gives ratio 0.25 and time 10.5. A period of no distance cannot be divided, so
    // offsets beyond it map to its end and others to its start.
    float ratio = (p1 - p0) != 0.0f ? moved / (p1 - p0) : (moved > 0.0f ? 1.0f : 0.0f);
    if (const std::shared_ptr<const engine::AnimationCurve>& inverse = inverseRootMotionOverride())
        ratio = inverse->Evaluate(ratio);
    return t0 + Mathf::Lerp(0.0f, t1 - t0, ratio);
}

bool StageTimePeriod::Contains(const engine::Spline* onSpline, float offset) const
{
    // The offsets first: they are plain numbers, the spline a handle to resolve.
    return initial.offset <= offset && offset < final.offset && spline.Get() == onSpline;
}

bool StageTimePeriod::Contains(const SplinePosition& position) const
{
    const float offset = position.offset();
    // The offsets are tested here first so that the position's spline is fetched only when they
    // match.
    return initial.offset <= offset && offset < final.offset && Contains(position.spline(), offset);
}

bool StageTimePeriod::ContainsTime(float time) const
{
    // Both ends count, unlike for offsets: a time on the border belongs to both neighbouring
    // periods, and a period of no duration still contains its own time.
    return initial.time <= time && time <= final.time;
}

float StageTimePeriod::GetInitialAnimationMovementLoopTime(const CharacterData::AnimationData& animation,
                                                           float ratio) const
{
    float phase = initial.animationMovementLoopTime;
    // Starting at phase 0.25 with a movement distance of 2, moving 3 adds 1.5 loops: 1.75, so
    // phase 0.75. An animation with neither a usable distance nor a clip length keeps its initial
    // phase.
    if (animation.movementDistance > 0.0f && !animation.useRootMotionCurve)
        phase += ConvertRatioToDistanceMoved(ratio) / animation.movementDistance;
    else if (animation.clipLength > 0.0f)
        phase += duration() * ratio / animation.clipLength;
    return std::fmod(phase, 1.0f);
}

float StageTimePeriod::GetFinalAnimationMovementLoopTime(const CharacterData::AnimationData& animation,
                                                         float ratio) const
{
    float phase = final.animationMovementLoopTime;
    if (animation.movementDistance > 0.0f && !animation.useRootMotionCurve)
        phase -= (distance() - ConvertRatioToDistanceMoved(ratio)) / animation.movementDistance;
    else if (animation.clipLength > 0.0f)
        phase -= (1.0f - ratio) * duration() / animation.clipLength;
    // std::fmod keeps the sign, so counting back can leave a negative remainder; adding 1 and
    // taking the remainder again brings -0.25 to 0.75.
    return std::fmod(std::fmod(phase, 1.0f) + 1.0f, 1.0f);
}

float StageTimePeriod::CalculateFinalAnimLoopTimeFromDesiredStartTime(
    const CharacterData::AnimationData& animation, float start) const
{
    // The counterpart of counting back from the final moment: start 0.25 plus 3 / 2 loops gives a
    // final phase of 0.75, and GetFinalAnimationMovementLoopTime at ratio 0 leads back from there
    // to 0.25.
    float ratio = 0.0f;
    if (animation.movementDistance > 0.0f && !animation.useRootMotionCurve)
        ratio = distance() / animation.movementDistance;
    else if (animation.clipLength > 0.0f)
        ratio = (final.time - initial.time) / animation.clipLength;
    return std::fmod(std::fmod(ratio + start, 1.0f) + 1.0f, 1.0f);
}

std::string StageTimePeriod::ToString() const
{
    // The spline is not part of the text, so periods on different splines can print alike.
    return engine::Format("Period fromT:{0} O:{1} to-> T:{2} O {3}", initial.time, initial.offset, final.time,
                          final.offset);
}

}  // namespace holms
