#pragma once

#include <cstdint>

#include "engine/event/Event.h"
#include "flow/levels/HolmID.h"

namespace holms
{
/// How far the player has come, as level ids (`HolmID` values, 0 for none). The highest ids only grow
/// through their setters; each change raises `OnDataChanged`. Part of the save document.
class GameProgression
{
public:
    int32_t HighestLevelCompleted() const { return highestLevelCompleted; }
    /// Stores a greater value and raises `OnDataChanged`; a lower or equal one is ignored.
    void HighestLevelCompleted(int32_t value);
    /// The greater of the discovered and the completed id.
    int32_t HighestLevelDiscovered() const;
    /// Stores a value greater than the stored discovered id and raises `OnDataChanged`.
    void HighestLevelDiscovered(int32_t value);
    int32_t LastLevelPlayed() const { return lastLevelPlayed; }
    /// A different value is stored, the discovered id is raised to at least it, then `OnDataChanged`
    /// is raised once.
    void LastLevelPlayed(int32_t value);
    /// The level after the highest completed one in the play order.
    HolmID HighestLevelUnlocked() const;

    /// Takes the greater of each id, without raising `OnDataChanged`.
    void MergeRemoteData(const GameProgression& remote);
    /// Brings ids read from outside into 0 .. the last level, logging what was corrected: a stray huge id
    /// would unlock everything and, since merges keep the greatest, could never be lowered again.
    void OnAfterDeserialize();

    template <class V>
    void Fields(V& v)
    {
        v("highestLevelCompleted", highestLevelCompleted);
        v("highestLevelDiscovered", highestLevelDiscovered);
        v("lastLevelPlayed", lastLevelPlayed);
    }

    /// Not saved.
    engine::Event<> OnDataChanged;

    int32_t highestLevelCompleted = 0;
    int32_t highestLevelDiscovered = 0;
    int32_t lastLevelPlayed = 0;
};

}  // namespace holms
