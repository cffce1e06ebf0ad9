#pragma once

#include "flow/GameProgression.h"

namespace holms
{
class HolmData;

/// The player's saved state. Held in memory only so far: nothing reads or writes the save document yet.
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
    }

    GameProgression gameProgression;
};

}  // namespace holms
