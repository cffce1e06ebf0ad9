/*
 * Reads and writes one entry of a period history through an index, and extends the history on
 * demand. Animation values are filled in lazily, from the first entry forwards, because a period's
 * starting loop time comes from the end of the one before it. An identifier of 0 or a negative
 * loop time marks a value that is still to be filled.
 */
#include "stagetime/objects/PeriodPointer.h"

#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimePeriodHistory.h"

namespace holms
{
StageTimePeriod PeriodPointer::ToStageTimePeriod() const
{
    return list ? list->Get(currentIndex) : StageTimePeriod();
}

void PeriodPointer::SetCurrent(const StageTimePeriod& period) const
{
    if (list)
        list->Set(currentIndex, period);
}

bool PeriodPointer::IsValid() const
{
    return list && currentIndex >= 0 && list->Get(currentIndex).IsValid();
}

bool PeriodPointer::HasNext() const
{
    // With a count of 3, index 1 has a next entry and index 2 has none.
    return list && currentIndex < list->Count() - 1;
}

PeriodPointer PeriodPointer::GenerateNext() const
{
    // A generation already stored after this index is reused, so repeated calls do not ask for it
    // again. The returned pointer is not checked; callers test it with `IsValid()`.
    if (list && !list->HasStoredGenerationAfter(currentIndex))
        list->GenerateAfter(currentIndex);
    return Next();
}

void PeriodPointer::CalculatePeriodAnimationValues(const CharacterData& characterData) const
{
    if (!IsValid())
        return;
    // The ascending order matters: each index reads the final loop time that the step before it
    // has just filled.
    for (int32_t index = 0; index <= currentIndex; ++index)
        CalculatePeriodAnimationValuesForPeriodIndex(index, characterData);
}

void PeriodPointer::CalculatePeriodAnimationValuesForPeriodIndex(int32_t index,
                                                                 const CharacterData& characterData) const
{
    if (!list || index < 0 || index >= list->Count())
        return;

    const StageTimePeriod& stored = list->Get(index);
    // Most periods were filled in an earlier frame: leave them without copying.
    const bool complete = stored.initial.animationIdentifier != 0 && stored.final.animationIdentifier != 0 &&
                          stored.initial.animationMovementLoopTime >= 0.0f &&
                          stored.final.animationMovementLoopTime >= 0.0f;
    if (complete)
        return;

    StageTimePeriod period = stored;
    if (period.initial.animationIdentifier == 0)
    {
        period.initial.animationIdentifier =
            characterData.MapMovementSpeedToAnimationIdentifier(period.initial.movementSpeedIndex);
    }
    if (period.final.animationIdentifier == 0)
    {
        period.final.animationIdentifier =
            characterData.MapMovementSpeedToAnimationIdentifier(period.final.movementSpeedIndex);
    }

    if (period.initial.animationMovementLoopTime < 0.0f)
    {
        period.initial.animationMovementLoopTime =
            index == 0 ? 0.0f : list->Get(index - 1).final.animationMovementLoopTime;
    }

    if (period.final.animationMovementLoopTime < 0.0f)
    {
        const CharacterData::AnimationData& animation =
            characterData.GetAnimation(period.final.animationIdentifier);
        const float start = period.initial.animationMovementLoopTime;
        // Loop time advances in clip cycles: from a start of 0.5, a distance of 3 with a movement
        // distance of 2 gives 0.5 + 1.5 = 2.0. A clip without movement advances by duration over
        // clip length instead, and the last case avoids dividing by zero.
        if (animation.movementDistance > 0.0f)
            period.final.animationMovementLoopTime = start + period.distance() / animation.movementDistance;
        else if (period.duration() > 0.0f && animation.clipLength > 0.0f)
            period.final.animationMovementLoopTime = start + period.duration() / animation.clipLength;
        else
            period.final.animationMovementLoopTime = start;
    }

    list->Set(index, period);
}

}  // namespace holms
