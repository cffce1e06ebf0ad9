#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine
{
enum class AmbientMode : int32_t
{
    Skybox = 0,
    Trilight = 1,
    Flat = 3,
};
ENUM_NAMES(AmbientMode, Skybox, Trilight, Flat)

enum class DefaultReflectionMode : int32_t
{
    Skybox = 0,
    Custom = 1,
};
ENUM_NAMES(DefaultReflectionMode, Skybox, Custom)

enum class FogMode : int32_t
{
    Linear = 1,
    Exponential = 2,
    ExponentialSquared = 3,
};
ENUM_NAMES(FogMode, Linear, Exponential, ExponentialSquared)

/// The renderer's scene-wide settings: ambient light, fog, reflections and the sky material. There is
/// no renderer to read them; they are kept so that what the game set can be read back. World state:
/// `Engine::Reset` restores the defaults.
class RenderSettings
{
public:
    struct Values
    {
        AmbientMode ambientMode = AmbientMode::Skybox;
        Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1.0f);
        Color ambientSkyColor = Color(0.212f, 0.227f, 0.259f, 1.0f);
        Color ambientEquatorColor = Color(0.114f, 0.125f, 0.133f, 1.0f);
        Color ambientGroundColor = Color(0.047f, 0.043f, 0.035f, 1.0f);
        float ambientIntensity = 1.0f;
        bool fog = false;
        FogMode fogMode = FogMode::ExponentialSquared;
        Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        float fogDensity = 0.01f;
        float fogStartDistance = 0.0f;
        float fogEndDistance = 300.0f;
        int32_t reflectionBounces = 1;
        float reflectionIntensity = 1.0f;
        /// Not owned; none once the material is gone.
        Ref<Material> skybox;
        Color subtractiveShadowColor = Color(0.42f, 0.478f, 0.627f, 1.0f);
        /// The reflection used with the custom mode (a cube map), not owned.
        Ref<Texture> customReflection;
        DefaultReflectionMode defaultReflectionMode = DefaultReflectionMode::Skybox;
        int32_t defaultReflectionResolution = 128;
    };

    /// The settings as they stand, to read and write.
    static Values& Get();
    /// How many times the sky material has been set, for tests that tell "set again" from "left".
    static int64_t GetSkyboxSetCount();
    static void SetSkybox(Material* material);
};

}  // namespace engine
