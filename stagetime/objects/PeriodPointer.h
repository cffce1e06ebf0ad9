#pragma once

#include <cstdint>

#include "stagetime/objects/StageTimePeriod.h"

namespace holms
{
class CharacterData;
class StageTimePeriodHistory;

/// A cursor into a period history: the history and an index. A value for the call that obtained it:
/// it names the history by address, so it must not outlive the history's owner.
struct PeriodPointer
{
    PeriodPointer() = default;
    PeriodPointer(StageTimePeriodHistory* history, int32_t index) : list(history), currentIndex(index) {}

    /// The period at the index; the empty period without a history or outside the stored array.
    StageTimePeriod ToStageTimePeriod() const;
    explicit operator StageTimePeriod() const { return ToStageTimePeriod(); }
    StageTimePeriod Current() const { return ToStageTimePeriod(); }
    /// Writes the period into the history at the index (subject to the history's capacity rule).
    void SetCurrent(const StageTimePeriod& period) const;

    /// A history, an index of 0 or more, and a period with a spline there.
    bool IsValid() const;

    /// Pointers to the entries before and after; not checked.
    PeriodPointer Previous() const { return PeriodPointer(list, currentIndex - 1); }
    PeriodPointer Next() const { return PeriodPointer(list, currentIndex + 1); }
    bool HasPrevious() const { return currentIndex > 0; }
    /// Within the travelled chain: false at the active index even when look-ahead periods are stored
    /// beyond it.
    bool HasNext() const;

    /// Asks the history's controller for the period that follows the pointed one and stores it at the
    /// next index, without moving the history's active index. Returns the pointer to that index.
    PeriodPointer GenerateNext() const;

    StageTimePeriod InitNextPeriod() const { return Current().InitNextPeriod(); }

    /// When the pointer is valid, fills in the animation values of every period from the first up to
    /// the pointed one.
    void CalculatePeriodAnimationValues(const CharacterData& characterData) const;
    /// Fills in the animation identifiers left at 0 and the loop times left negative of one period of
    /// the travelled chain; nothing for an index outside it. Values once filled stay.
    void CalculatePeriodAnimationValuesForPeriodIndex(int32_t index,
                                                      const CharacterData& characterData) const;

    StageTimePeriodHistory* list = nullptr;
    int32_t currentIndex = -1;
};

}  // namespace holms
