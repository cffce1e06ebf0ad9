#pragma once

#include "flow/GamePreferences.h"

namespace holms
{
/// The player's saved state. Only the preferences record is here so far; the progression record, the
/// save document and its saving come with the rest of the save system.
class PlayerSaveData
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("gamePreferences", gamePreferences);
    }

    GamePreferences gamePreferences;
};

}  // namespace holms
