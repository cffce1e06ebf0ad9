#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine
{
/// Colours as web hex text.
struct ColorUtility
{
    /// Reads "#RRGGBB" (alpha 255) or "#RRGGBBAA", digits of either case. On success writes the colour
    /// (each byte / 255) and returns true; any other text returns false and leaves `color` as it was.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    /// The same text read into the exact bytes.
    static bool TryParseHtmlString(std::string_view text, Color32& color);
    /// "RRGGBB", upper case, no '#', from the colour's bytes (`ToColor32`).
    static std::string ToHtmlStringRGB(const Color& color);
    /// "RRGGBBAA", upper case, no '#'.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
