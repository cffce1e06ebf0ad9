/*
 * Keeps one process-wide set of render settings, made on first use and put back to defaults at an
 * engine reset. `Get` hands out the live values, to be read or changed in place.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine
{
namespace
{
struct RenderSettingsState
{
    RenderSettings::Values values;
    int64_t skyboxSets = 0;
};

RenderSettingsState& GetRenderSettingsState()
{
    static RenderSettingsState* state = []
    {
        auto* created = new RenderSettingsState;
        Engine::AddResetHook([created] { *created = RenderSettingsState(); });
        return created;
    }();
    return *state;
}
}  // namespace

RenderSettings::Values& RenderSettings::Get()
{
    return GetRenderSettingsState().values;
}

int64_t RenderSettings::GetSkyboxSetCount()
{
    return GetRenderSettingsState().skyboxSets;
}

void RenderSettings::SetSkybox(Material* material)
{
    GetRenderSettingsState().values.skybox = material;
    // Setting the same material again counts too; writing the skybox through `Get` does not.
    ++GetRenderSettingsState().skyboxSets;
}

}  // namespace engine
