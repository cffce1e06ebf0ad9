#pragma once

#include <memory>

namespace holms
{
class PlayerSaveData;

/// Owns the one active save data of the process.
class Progression
{
public:
    /// The active data, made on first use (empty: nothing is loaded from storage yet). A fresh engine
    /// world starts without one.
    static PlayerSaveData& activePlayerData();
    static bool IsDataLoaded();
};

}  // namespace holms
