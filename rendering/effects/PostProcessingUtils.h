#pragma once

#include "rendering/effects/PostProcessingEnum.h"

namespace holms
{
class PostProcessingUtils
{
public:
    /// True when every bit of `check` is in `value`.
    static constexpr bool IsSet(PostProcessingEnum value, PostProcessingEnum check)
    {
        return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(check)) ==
               static_cast<std::int32_t>(check);
    }
    /// `value` with the bits of `check` set (`turnOn`) or cleared.
    static constexpr PostProcessingEnum Set(PostProcessingEnum value, PostProcessingEnum check, bool turnOn)
    {
        const auto bits = static_cast<std::int32_t>(value);
        const auto mask = static_cast<std::int32_t>(check);
        return static_cast<PostProcessingEnum>(turnOn ? bits | mask : bits & ~mask);
    }
};

}  // namespace holms
