#pragma once

#include <cstdint>

namespace holms
{
/// Flags the editor attributes read.
enum class PropertyFlags : int32_t
{
    NONE = 0,
    DISABLED = 1,
};

/// Which labels an editor attribute shows.
enum class LabelTypes : int32_t
{
    All = 0,
    AmbiguousOnly = 1,
};

namespace CustomEditorUtils
{
/// True when every bit of `flag` is set in `flags`; a flag of 0 is always set.
constexpr bool IsSet(PropertyFlags flags, PropertyFlags flag)
{
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
constexpr bool IsSet(LabelTypes flags, LabelTypes flag)
{
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}
}  // namespace CustomEditorUtils

}  // namespace holms
