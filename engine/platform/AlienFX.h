#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine
{
/// The Alienware AlienFX lighting SDK. This machine has no AlienFX lights: the stand-in is absent unless
/// a test says otherwise, and it records every colour it is asked to show.
class AlienFX
{
public:
    /// All lights of the device.
    static constexpr uint32_t kAllLights = 0x07FFFFFF;

    struct Request
    {
        uint32_t lightMask = 0;
        Color colour;
    };

    /// Whether an AlienFX lighting manager is present.
    static bool IsPresent();
    static void SetPresent(bool value);
    /// Sets the colour of the lights in the mask.
    static void SetLightsColour(uint32_t lightMask, const Color& colour);
    static const std::vector<Request>& GetRequests();
};

}  // namespace engine
