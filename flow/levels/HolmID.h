#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"

namespace holms
{
/// The fixed identifier of each level. The thousands name the memory, the tens the level within it and
/// 90 the memory's snapshot; ascending order is the play order, which is why progress is saved as the
/// highest id reached.
enum class HolmID : int32_t
{
    NONE = 0,
    S01G1_MovingIn_LanternIsland = 1010,
    S01G2_MovingIn_FrontDoor = 1020,
    S01GX_MovingIn_Snapshot = 1090,
    S02G1_Backyard_JumperIntro = 2010,
    S02G2_Backyard_Hillshoist = 2020,
    S02GX_Backyard_Snapshot = 2090,
    S03G1_Inside_Boardgames = 3010,
    S03G2_Inside_Console = 3020,
    S03G3_Inside_Couch = 3030,
    S03GX_Inside_Snapshot = 3090,
    S04G1_Treehouse_Saw = 4010,
    S04G2_Treehouse_Jumptown = 4020,
    S04G3_Treehouse_Pulley = 4030,
    S04GX_Treehouse_Snapshot = 4090,
    S05G2_Museum_Computer = 5020,
    S05G3_Museum_Dino = 5030,
    S05GX_Museum_Snapshot = 5090,
    S06G1_Drain_Outer = 6010,
    S06G2_Drain_ExposedWires = 6020,
    S06G3_Drain_DeepDrain = 6030,
    S06GX_Drain_Snapshot = 6090,
    S07G1_Stargazing_Playground = 7010,
    S07G2_Stargazing_Music = 7020,
    S07G3_Stargazing_Telescope = 7030,
    S07GX_Stargazing_Snapshot = 7090,
    S20G1_Finale_G1 = 9910,
    S20G2_Finale_G2 = 9920,
    S20G3_Finale_G3 = 9930,
    FINAL_LEVEL = 9930,
};
ENUM_NAMES(HolmID, NONE, S01G1_MovingIn_LanternIsland, S01G2_MovingIn_FrontDoor, S01GX_MovingIn_Snapshot,
           S02G1_Backyard_JumperIntro, S02G2_Backyard_Hillshoist, S02GX_Backyard_Snapshot,
           S03G1_Inside_Boardgames, S03G2_Inside_Console, S03G3_Inside_Couch, S03GX_Inside_Snapshot,
           S04G1_Treehouse_Saw, S04G2_Treehouse_Jumptown, S04G3_Treehouse_Pulley, S04GX_Treehouse_Snapshot,
           S05G2_Museum_Computer, S05G3_Museum_Dino, S05GX_Museum_Snapshot, S06G1_Drain_Outer,
           S06G2_Drain_ExposedWires, S06G3_Drain_DeepDrain, S06GX_Drain_Snapshot, S07G1_Stargazing_Playground,
           S07G2_Stargazing_Music, S07G3_Stargazing_Telescope, S07GX_Stargazing_Snapshot, S20G1_Finale_G1,
           S20G2_Finale_G2, S20G3_Finale_G3, FINAL_LEVEL)

}  // namespace holms
