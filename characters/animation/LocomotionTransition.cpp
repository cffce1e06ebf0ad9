/*
 * Builds the periods of a clip played between two places on a spline. Entry and exit derive from
 * the direction's position and from a control node or the clip's distance, and the approach and
 * leave offsets derive from those. InternalGenerateNextPeriod then writes one period per call,
 * chosen by the index of the previous one: 0 walks to the entry, 1 plays the clip to the exit, and
 * other values walk on. Each period continues from the one before it, so the order matters.
 */
#include "characters/animation/LocomotionTransition.h"

#include <algorithm>
#include <memory>

#include "characters/animation/LocomotionDirection.h"
#include "engine/math/VectorMath.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
const std::shared_ptr<const engine::AnimationCurve>& EaseInCurve()
{
    // Built on first use and then shared by the periods that ease this way; the curve is const, so
    // no period can alter it for another.
    static const auto curve = std::make_shared<const engine::AnimationCurve>(AnimationCurveUtils::EaseIn());
    return curve;
}

const std::shared_ptr<const engine::AnimationCurve>& EaseOutCurve()
{
    static const auto curve = std::make_shared<const engine::AnimationCurve>(AnimationCurveUtils::EaseOut());
    return curve;
}
}  // namespace

// ---------------------------------------------------------------------------------------------------
// Places

float LocomotionTransition::animationDistance() const
{
    const CharacterData::AnimationData clip = motionAnim.GetAnimationData();
    const float offsetLength = engine::Magnitude(clip.actionOffset);
    // A zero action offset counts as not set. An offset of (0, 3, 4) gives 5, whatever the
    // movement distance is.
    return offsetLength != 0.0f ? offsetLength : clip.movementDistance;
}

engine::SplineNode* LocomotionTransition::controlNode() const
{
    const engine::SplineNode* node = relativeToNode.Get();
    const engine::Spline* onSpline = spline();
    if (!node || !onSpline)
        return nullptr;
    return IsTransitionIn() ? onSpline->GetPreviousNode(node, nodeCountToInclude)
                            : onSpline->GetNextNode(node, nodeCountToInclude);
}

// With the position at 10, a clip distance of 1.5 and no control node, a transition in enters at
// 8.5 and exits at 10, while a transition out enters at 10 and exits at 11.5. A control node takes
// the place of the distance.
SplinePosition LocomotionTransition::entryPosition() const
{
    if (!IsTransitionIn())
        return splinePosition();
    if (const engine::SplineNode* node = controlNode())
        return SplinePositionUtils::GetSplinePosition(node, spline());
    return SplinePositionUtils::AddOffset(splinePosition(), -animationDistance());
}

SplinePosition LocomotionTransition::exitPosition() const
{
    if (IsTransitionIn())
        return splinePosition();
    if (const engine::SplineNode* node = controlNode())
        return SplinePositionUtils::GetSplinePosition(node, spline());
    return SplinePositionUtils::AddOffset(splinePosition(), animationDistance());
}

float LocomotionTransition::approachOffset() const
{
    // An entry at 1 with an approach distance of 2 would give -1, before the start of the spline,
    // so the result is 0.
    return std::max(0.0f, entryPosition().offset() - approachDistance);
}

float LocomotionTransition::leaveOffset() const
{
    const float end = exitPosition().offset() + leaveDistance;
    const engine::Spline* onSpline = spline();
    return onSpline ? std::min(onSpline->GetLength(), end) : end;
}

// ---------------------------------------------------------------------------------------------------
// Clips and speeds

CharacterData::AnimationData LocomotionTransition::GetAnimationData(
    StageTimeObjectController* /*controller*/) const
{
    return motionAnim.GetAnimationData();
}

float LocomotionTransition::CalculateSpeedForSplineObject(const SplineObject* splineObject,
                                                          int32_t movementSpeedIndex) const
{
    return LocomotionUtils::SpeedAt(splineObject, movementSpeedIndex);
}

float LocomotionTransition::BlendSpeed(const SplineObject* splineObject) const
{
    // A value of 0 also selects the indexed speed, so a blend from standing needs an index whose
    // speed is 0.
    return blendFromSpeed > 0.0f ? blendFromSpeed
                                 : CalculateSpeedForSplineObject(splineObject, blendMovementIndex);
}

int32_t LocomotionTransition::WalkCycle(StageTimeObjectController* controller,
                                        int32_t movementSpeedIndex) const
{
    // The walking character's own table; the clip's character's when the controller carries none.
    const CharacterData* data = LocomotionUtils::DataOf(controller);
    if (!data)
        data = motionAnim.GetCharacterData();
    return data ? data->MapMovementSpeedToAnimationIdentifier(movementSpeedIndex) : 0;
}

// ---------------------------------------------------------------------------------------------------
// Periods

StageTimePeriod LocomotionTransition::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    StageTimePeriod period(0.0f, splinePosition(), CalculateSpeedForSplineObject(body, approachMovement),
                           approachMovement);
    period.direction.Reset(this);
    return period;
}

StageTimePeriod LocomotionTransition::InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                                 StageTimeObjectController* controller)
{
    StageTimePeriod period = previous.InitNextPeriod();
    if (!period.spline)
        return StageTimePeriod();
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    const int32_t index = GetPeriodIndex(previous);

    if (index == 0)
    {
        period.final.offset = entryPosition().offset();
        period.final.speed = CalculateSpeedForSplineObject(body, approachMovement);
        period.final.movementSpeedIndex = approachMovement;
        period.final.time = period.initial.time + period.CalculateDuration();
        period.final.rotation = rotationData;
        period.direction.Reset(this);
        return period;
    }

    if (index == 1)
    {
        const CharacterData::AnimationData clip = GetAnimationData(controller);
        // The clip's length sets the time, not CalculateDuration, and the exit sets the distance.
        // A control node can therefore change how far the character travels without changing how
        // long the clip takes.
        period.final.time = period.initial.time + clip.clipLength;
        period.final.offset = exitPosition().offset();
        period.final.rotation = rotationData;
        if (clip.useRootMotionCurve)
            period.SetRootMotionOverride(
                std::make_shared<const engine::AnimationCurve>(clip.rootMotionCurve));
        // The clip's end of the blend moves at the speed that covers the distance in the clip's time
        // when its walking end stands still.
        const float duration = period.duration();
        // For example, 1.5 metres in 1 second gives 3, since the mean of 3 and 0 is 1.5. A period
        // without duration gets 0 instead of a division by zero.
        const float clipSpeed = duration > 0.0f ? 2.0f * period.distance() / duration : 0.0f;

        // These are references into the period, so one block of assignments serves both
        // placements. A transition in goes from walk to clip, and a transition out from clip to
        // walk.
        StageTimePeriod::Moment& clipEnd = IsTransitionIn() ? period.final : period.initial;
        StageTimePeriod::Moment& walkEnd = IsTransitionIn() ? period.initial : period.final;
        clipEnd.animationIdentifier = clip.identifier;
        clipEnd.movementSpeedIndex = clip.movementSpeedIndex;
        clipEnd.speed = clipSpeed;
        walkEnd.animationIdentifier = WalkCycle(controller, blendMovementIndex);
        walkEnd.speed = BlendSpeed(body);
        walkEnd.movementSpeedIndex = blendMovementIndex;
        period.initial.animationMovementLoopTime = 0.0f;
        period.final.animationMovementLoopTime = 1.0f;
        if (overrideAnimationBlend)
            period.animationBlendCurve = std::make_shared<const engine::AnimationCurve>(animBlendCurve);
        else
            period.animationBlendCurve = IsTransitionIn() ? EaseOutCurve() : EaseInCurve();
        period.direction.Reset(this);
        return period;
    }

    period.final.offset = period.initial.offset + leaveDistance;
    // An indexed speed of 2 with an adjustment of 0.25 leaves at 2.5.
    const float exitSpeed = CalculateSpeedForSplineObject(body, exitMovement) * (1.0f + exitSpeedAdjustment);
    const int32_t exitCycle = WalkCycle(controller, exitMovement);
    if (IsTransitionIn())
    {
        // After a transition in, both ends get the same cycle, speed and facing, so the character
        // walks the leave distance at a steady speed.
        for (StageTimePeriod::Moment* moment : {&period.initial, &period.final})
        {
            moment->animationIdentifier = exitCycle;
            moment->speed = exitSpeed;
            moment->movementSpeedIndex = exitMovement;
            moment->rotation = rotationData;
        }
    }
    else
    {
        // The start repeats the walking end of the clip period, with the same cycle, speed and
        // index, so nothing jumps where the two meet. The speed then changes to the exit speed
        // over the leave distance.
        period.initial.animationIdentifier = WalkCycle(controller, blendMovementIndex);
        period.initial.speed = BlendSpeed(body);
        period.initial.movementSpeedIndex = blendMovementIndex;
        period.initial.rotation = rotationData;
        period.final.animationIdentifier = exitCycle;
        period.final.speed = exitSpeed;
        period.final.movementSpeedIndex = exitMovement;
        // The facing given for the transition ends here, and the character leaves with a zero
        // angle relative to the spline.
        period.final.rotation = RotationData(RotationData::Type::RelativeToSpline, 0.0f);
    }
    period.final.time = period.initial.time + period.CalculateDuration();
    return period;
}

}  // namespace holms
