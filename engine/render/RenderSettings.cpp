#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct State
{
    RenderSettings::Values values;
    int64_t skyboxSets = 0;
};

State& Current()
{
    static State* state = []
    {
        auto* created = new State;
        Engine::AddResetHook([created] { *created = State(); });
        return created;
    }();
    return *state;
}
}  // namespace

RenderSettings::Values& RenderSettings::Get()
{
    return Current().values;
}

int64_t RenderSettings::GetSkyboxSetCount()
{
    return Current().skyboxSets;
}

void RenderSettings::SetSkybox(Material* material)
{
    Current().values.skybox = material;
    ++Current().skyboxSets;
}

}  // namespace engine
