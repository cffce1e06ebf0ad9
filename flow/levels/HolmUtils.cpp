/*
 * Walks the levels by finding an id's position in one fixed table and moving from there, so the
 * table's order alone decides what comes before and after a level.
 */
#include "flow/levels/HolmUtils.h"

#include <algorithm>

namespace holms
{
const std::array<HolmID, 28> HolmUtils::PlayOrder{
    HolmID::S01G1_MovingIn_LanternIsland,
    HolmID::S01G2_MovingIn_FrontDoor,
    HolmID::S01GX_MovingIn_Snapshot,
    HolmID::S02G1_Backyard_JumperIntro,
    HolmID::S02G2_Backyard_Hillshoist,
    HolmID::S02GX_Backyard_Snapshot,
    HolmID::S03G1_Inside_Boardgames,
    HolmID::S03G2_Inside_Console,
    HolmID::S03G3_Inside_Couch,
    HolmID::S03GX_Inside_Snapshot,
    HolmID::S04G1_Treehouse_Saw,
    HolmID::S04G2_Treehouse_Jumptown,
    HolmID::S04G3_Treehouse_Pulley,
    HolmID::S04GX_Treehouse_Snapshot,
    HolmID::S05G2_Museum_Computer,
    HolmID::S05G3_Museum_Dino,
    HolmID::S05GX_Museum_Snapshot,
    HolmID::S06G1_Drain_Outer,
    HolmID::S06G2_Drain_ExposedWires,
    HolmID::S06G3_Drain_DeepDrain,
    HolmID::S06GX_Drain_Snapshot,
    HolmID::S07G1_Stargazing_Playground,
    HolmID::S07G2_Stargazing_Music,
    HolmID::S07G3_Stargazing_Telescope,
    HolmID::S07GX_Stargazing_Snapshot,
    HolmID::S20G1_Finale_G1,
    HolmID::S20G2_Finale_G2,
    HolmID::S20G3_Finale_G3,
};

int32_t HolmUtils::GetPlayOrderIndex(HolmID id)
{
    // A linear search; the place is the distance from the start of the table.
    const auto found = std::find(PlayOrder.begin(), PlayOrder.end(), id);
    return found == PlayOrder.end() ? -1 : static_cast<int32_t>(found - PlayOrder.begin());
}

HolmID HolmUtils::GetHolmPlusOffset(HolmID id, int32_t offset)
{
    // Summed in 64 bits so an extreme offset cannot overflow before the clamp. From the last
    // level, 27 + 1 = 28 is held to 27; an id outside the table gives -1 + 1 = 0, the first level.
    const int64_t wanted = static_cast<int64_t>(GetPlayOrderIndex(id)) + offset;
    const int64_t last = static_cast<int64_t>(PlayOrder.size()) - 1;
    return PlayOrder[static_cast<size_t>(std::clamp<int64_t>(wanted, 0, last))];
}

}  // namespace holms
