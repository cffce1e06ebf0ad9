#pragma once

#include <cstdint>

namespace holms
{
/// The direction of travel along stage time.
enum class Direction : int32_t
{
    Forwards = 0,
    Backwards = 1,
};

namespace DirectionUtils
{
/// 1 for `Forwards`, −1 for `Backwards` and for any other value.
constexpr float MultiplierValue(Direction direction)
{
    return direction == Direction::Forwards ? 1.0f : -1.0f;
}
}  // namespace DirectionUtils

}  // namespace holms
