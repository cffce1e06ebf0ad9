#pragma once

#include <cstdint>

namespace engine
{
/// How a key's tangent on one side is meant to be kept. The curve only stores the mode; tools that
/// re-derive tangents read it. `Stepped` also makes evaluation hold the left key's value.
enum class TangentMode : int32_t
{
    Free = 0,
    Smooth = 1,
    Linear = 2,
    Stepped = 3,
};

/// One key of a curve: a value at a time, with the slopes (value per unit of time) arriving at it and
/// leaving it. An infinite slope also holds the left value across the segment.
struct Keyframe
{
    constexpr Keyframe() = default;
    constexpr Keyframe(float keyTime, float keyValue) : time(keyTime), value(keyValue) {}
    constexpr Keyframe(float keyTime, float keyValue, float in, float out)
        : time(keyTime), value(keyValue), inTangent(in), outTangent(out)
    {
    }

    friend bool operator==(const Keyframe&, const Keyframe&) = default;

    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    /// Mode of the in-tangent (the side towards the previous key).
    TangentMode leftTangentMode = TangentMode::Free;
    /// Mode of the out-tangent (the side towards the next key).
    TangentMode rightTangentMode = TangentMode::Free;
};

}  // namespace engine
