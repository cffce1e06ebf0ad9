/*
 * Turns a speed change on a spline into one period that follows the previous one. The walk cycle
 * of the new speed decides the shape: with a root-motion curve the clip's own length and distance
 * set the end of the period, otherwise the leave offset and the indexed speed do. The two helpers
 * at the top look up speeds and character data and answer with 0 or null when a link is missing,
 * so the methods below can pass on a null controller.
 */
#include "characters/animation/LocomotionDirection.h"

#include <memory>

#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/collections/ListAccess.h"
#include "stagetime/characters/Character.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
float LocomotionUtils::SpeedAt(const SplineObject* splineObject, int32_t movementSpeedIndex)
{
    const SplineObjectData* speeds = splineObject ? splineObject->data() : nullptr;
    if (!speeds || speeds->movementSpeedValues.empty())
        return 0.0f;
    // The index is clamped to the table, so one past the end yields the last speed.
    return ListUtils::GetClamped(speeds->movementSpeedValues, movementSpeedIndex);
}

const CharacterData* LocomotionUtils::DataOf(StageTimeObjectController* controller)
{
    const Character* character = controller ? controller->character() : nullptr;
    return character ? character->GetData() : nullptr;
}

float LocomotionDirection::CalculateSpeedForSplineObject(const SplineObject* splineObject) const
{
    // The adjustment is a fraction: an indexed speed of 2 with 0.5 gives 3, and -1 gives 0.
    return LocomotionUtils::SpeedAt(splineObject, movementSpeedIndex) * (1.0f + speedAdjustment);
}

bool LocomotionDirection::AnimationUsesRootMotion(StageTimeObjectController* controller) const
{
    const CharacterData* data = LocomotionUtils::DataOf(controller);
    if (!data)
        return false;
    return data->GetAnimation(data->MapMovementSpeedToAnimationIdentifier(movementSpeedIndex))
        .useRootMotionCurve;
}

StageTimePeriod LocomotionDirection::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    return StandingPeriodHere(controller);
}

StageTimePeriod LocomotionDirection::InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                                StageTimeObjectController* controller)
{
    StageTimePeriod period = previous.InitNextPeriod();
    if (!period.spline)
        return StageTimePeriod();

    if (AnimationUsesRootMotion(controller))
    {
        // Not null here, because AnimationUsesRootMotion returns true only when it found the data.
        const CharacterData* data = LocomotionUtils::DataOf(controller);
        const CharacterData::AnimationData& clip =
            data->GetAnimation(data->MapMovementSpeedToAnimationIdentifier(movementSpeedIndex));
        period.SetRootMotionOverride(std::make_shared<const engine::AnimationCurve>(clip.rootMotionCurve));
        // Both ends get the same cycle and speed index, so the period holds one clip from start to
        // end.
        for (StageTimePeriod::Moment* moment : {&period.initial, &period.final})
        {
            moment->movementSpeedIndex = movementSpeedIndex;
            moment->animationIdentifier = clip.identifier;
        }
        // From 0 to 1 the loop time runs through the cycle exactly once.
        period.initial.animationMovementLoopTime = 0.0f;
        period.final.animationMovementLoopTime = 1.0f;
        if (clip.clipLength <= 0.0f)
        {
            // A cycle of no length would move the character in no time at an infinite speed.
            engine::LogError(
                engine::Format("{0}: the walk cycle {1} has no length", GetName(), clip.ToString()), this);
            period.final.speed = 0.0f;
        }
        else
        {
            // The average speed of the cycle: 1.5 metres in 1.2 seconds gives 1.25.
            period.final.speed = clip.movementDistance / clip.clipLength;
        }
        period.final.time = period.initial.time + (clip.clipLength > 0.0f ? clip.clipLength : 0.0f);
        // The period ends where the cycle ends, which need not be the leave offset.
        period.final.offset = period.initial.offset + clip.movementDistance;
        return period;
    }

    period.final.offset = leaveOffset();
    // The offset and speed at the end are filled in before CalculateDuration is asked for the time
    // between the two moments.
    period.final.speed = CalculateSpeedForSplineObject(controller ? controller->splineObject() : nullptr);
    period.final.movementSpeedIndex = movementSpeedIndex;
    period.final.time = period.initial.time + period.CalculateDuration();
    return period;
}

}  // namespace holms
