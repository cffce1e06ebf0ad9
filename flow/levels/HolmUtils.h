#pragma once

#include <array>
#include <cstdint>

#include "flow/levels/HolmID.h"

namespace holms
{
/// Steps through the fixed play order of the levels.
class HolmUtils
{
public:
    /// The id `offset` places after `id` in the play order, held at the first and last level. An id
    /// outside the order (`NONE`) counts as the place before the first.
    static HolmID GetHolmPlusOffset(HolmID id, int32_t offset);
    static HolmID GetNextHolm(HolmID id) { return GetHolmPlusOffset(id, 1); }
    static HolmID GetPreviousHolm(HolmID id) { return GetHolmPlusOffset(id, -1); }
    /// The place of `id` in the play order, or -1.
    static int32_t GetPlayOrderIndex(HolmID id);

    static const std::array<HolmID, 28> PlayOrder;
};

}  // namespace holms
