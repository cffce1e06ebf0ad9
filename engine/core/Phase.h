#pragma once

#include <cstdint>

namespace engine
{
/// Phases of the frame that a behaviour joins only when it overrides the matching handler.
enum class Phase : uint32_t
{
    Update = 1u << 0,
    LateUpdate = 1u << 1,
    FixedUpdate = 1u << 2,
    ApplicationPause = 1u << 3,
    ApplicationFocus = 1u << 4,
    ApplicationQuit = 1u << 5,
};
using PhaseMask = uint32_t;

constexpr PhaseMask operator|(Phase a, Phase b)
{
    return static_cast<PhaseMask>(a) | static_cast<PhaseMask>(b);
}
constexpr PhaseMask operator|(PhaseMask a, Phase b)
{
    return a | static_cast<PhaseMask>(b);
}
constexpr bool HasPhase(PhaseMask mask, Phase phase)
{
    return (mask & static_cast<PhaseMask>(phase)) != 0;
}

// Defined in Behaviour.h.
template <class T>
constexpr PhaseMask PhaseMaskOf();
template <class T>
constexpr int ExecutionOrderOf();

}  // namespace engine
