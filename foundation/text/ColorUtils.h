#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace holms::ColorUtils
{
/// Eight upper-case hexadecimal digits, two per channel in the order red, green, blue, alpha, no prefix:
/// (255, 153, 51, 255) gives "FF9933FF".
std::string ColorToHex(engine::Color32 color);

/// Reads characters 0-1, 2-3, 4-5 and 6-7 as hexadecimal bytes for red, green, blue and alpha (digits of
/// either case; white space before or after the digits of a pair is accepted) and gives each channel as
/// byte / 255. Characters after the eighth are ignored. Text shorter than eight characters, or a pair
/// that is not a hexadecimal byte, is logged as an error and gives (0, 0, 0, 0).
engine::Color HexToColor(std::string_view hex);

}  // namespace holms::ColorUtils
