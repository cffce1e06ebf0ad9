#pragma once

#include "flow/GamePreferences.h"
#include "flow/GameProgression.h"

namespace holms
{
class HolmData;

/// The player's saved state: the progression and preferences records. Held in memory only so far: the
/// save document and its saving come with the rest of the save system.
class PlayerSaveData
{
public:
    /// The saved highest completed id is at least the level's; false for none.
    bool IsComplete(const HolmData* holm) const;
    /// The saved highest discovered id is at least the level's; false for none.
    bool IsDiscovered(const HolmData* holm) const;
    /// Raises the highest completed id to the level's; nothing for none.
    void SetComplete(const HolmData* holm);

    template <class V>
    void Fields(V& v)
    {
        v("gameProgression", gameProgression);
        v("gamePreferences", gamePreferences);
    }

    GameProgression gameProgression;
    GamePreferences gamePreferences;
};

}  // namespace holms
