#include "engine/platform/AlienFX.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct State
{
    bool present = false;
    std::vector<AlienFX::Request> requests;
};

State& Current()
{
    static State* state = []
    {
        auto* created = new State();
        Engine::AddResetHook([created] { *created = State(); });
        return created;
    }();
    return *state;
}
}  // namespace

bool AlienFX::IsPresent()
{
    return Current().present;
}

void AlienFX::SetPresent(bool value)
{
    Current().present = value;
}

void AlienFX::SetLightsColour(uint32_t lightMask, const Color& colour)
{
    Current().requests.push_back({lightMask, colour});
}

const std::vector<AlienFX::Request>& AlienFX::GetRequests()
{
    return Current().requests;
}

}  // namespace engine
