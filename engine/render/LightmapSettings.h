#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine
{
/// One baked lightmap: its light colour and its dominant-direction textures.
struct LightmapData
{
    Ref<Texture> lightmapColor;
    Ref<Texture> lightmapDir;
};

enum class LightmapsMode : int32_t
{
    NonDirectional = 0,
    CombinedDirectional = 1,
};
ENUM_NAMES(LightmapsMode, NonDirectional, CombinedDirectional)

/// The baked light probes of the loaded scenes (an asset of the scene).
class LightProbes : public Object
{
};

/// The scenes' baked lighting as the renderer holds it. Kept so that what the game set can be read back;
/// back to none at `Engine::Reset`.
class LightmapSettings
{
public:
    struct Values
    {
        std::vector<LightmapData> lightmaps;
        LightmapsMode lightmapsMode = LightmapsMode::NonDirectional;
        Ref<LightProbes> lightProbes;
    };

    static Values& Get();
};

}  // namespace engine
