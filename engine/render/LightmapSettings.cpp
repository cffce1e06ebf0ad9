/*
 * Creates the lightmap values on first use and registers a hook that restores their defaults on
 * engine reset.
 */
#include "engine/render/LightmapSettings.h"

#include "engine/core/Engine.h"

namespace engine
{
LightmapSettings::Values& LightmapSettings::Get()
{
    static Values* values = []
    {
        auto* created = new Values();
        Engine::AddResetHook([created] { *created = Values(); });
        return created;
    }();
    return *values;
}

}  // namespace engine
