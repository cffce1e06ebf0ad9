/*
 * Gives each achievement a fixed number that doubles as its position in the id tables, so
 * reordering or renumbering entries would pair achievements with the wrong ids.
 */
#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The game's achievements; the values index every platform's id table.
enum class Achievement : int32_t
{
    Platinum = 0,
    FinishGame = 1,
    HitCassorWithPopCorn = 2,
    KillSuperSillyCrow = 3,
    LearnSaw = 4,
    GoFishingWithPulley = 5,
    CleanupBoardgame = 6,
    MusicStation4 = 7,
    TouchTheSky = 8,
    CatchCloth = 9,
    MovingInSnapshot = 10,
    BackyardSnapshot = 11,
    LoungeSnapshot = 12,
    TreehouseSnapshot = 13,
    DrainSnapshot = 14,
    StargazingSnapshot = 15,
    MuseumSnapshot = 16,
    // The highest value must stay one below `ACHIEVEMENT_COUNT` (17 against 18), because that
    // count sizes the Play Games id array and a larger index finds no id there.
    FinaleG2_Oscilloscope = 17,
};
ENUM_NAMES(Achievement, Platinum, FinishGame, HitCassorWithPopCorn, KillSuperSillyCrow, LearnSaw,
           GoFishingWithPulley, CleanupBoardgame, MusicStation4, TouchTheSky, CatchCloth, MovingInSnapshot,
           BackyardSnapshot, LoungeSnapshot, TreehouseSnapshot, DrainSnapshot, StargazingSnapshot,
           MuseumSnapshot, FinaleG2_Oscilloscope)

/// How many achievements there are.
inline constexpr int32_t ACHIEVEMENT_COUNT = 18;

}  // namespace holms
