#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/FormatArg.h"

namespace engine
{
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

/// As `FormatList`, appending to `out`.
void AppendFormatList(std::string& out, std::string_view format, std::span<const FormatArg> args);

/// Composite formatting as the game's texts are written: "{0}", "{1,5}" (right-aligned in 5
/// characters), "{1,-5}" (left-aligned), "{0:N3}" (a numeric format, see NumberText.h), "{{" and "}}"
/// for braces. Arguments are numbers, bools ("True"/"False"), chars, texts, values with a `ToString`,
/// and engine objects (by name; null is empty text). Alignment counts characters, not bytes.
///
/// Never throws and never fails: an item whose argument is missing is left empty, a malformed item
/// is kept as written, and a numeric format that does not apply gives the default text. Any of these
/// logs one warning for the call, naming the format string and the first problem.
template <class... Args>
std::string Format(std::string_view format, const Args&... args)
{
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatList(format, list);
}

}  // namespace engine
