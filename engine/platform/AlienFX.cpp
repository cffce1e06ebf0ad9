/*
 * Keeps a presence flag and a growing list of colour requests in one shared state. Requests are
 * recorded whether or not the flag is set, and no device is contacted.
 */
#include "engine/platform/AlienFX.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct AlienFXState
{
    bool present = false;
    std::vector<AlienFX::Request> requests;
};

AlienFXState& GetAlienFXState()
{
    static AlienFXState* state = []
    {
        auto* created = new AlienFXState();
        // Assigns over the same object, so a reference from GetRequests stays valid across a
        // reset.
        Engine::AddResetHook([created] { *created = AlienFXState(); });
        return created;
    }();
    return *state;
}
}  // namespace

bool AlienFX::IsPresent()
{
    return GetAlienFXState().present;
}

void AlienFX::SetPresent(bool value)
{
    GetAlienFXState().present = value;
}

void AlienFX::SetLightsColour(uint32_t lightMask, const Color& colour)
{
    GetAlienFXState().requests.push_back({lightMask, colour});
}

const std::vector<AlienFX::Request>& AlienFX::GetRequests()
{
    return GetAlienFXState().requests;
}

}  // namespace engine
