#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Skybox.h"

namespace holms
{
/// Publishes the sky's top and bottom colours for the shaders that fade towards the sky.
class SkyboxController : public engine::Behaviour
{
public:
    static constexpr const char* TOP_VALUE = "_Top";
    static constexpr const char* BOTTOM_VALUE = "_Bottom";
    static constexpr const char* TEXTURE_NAME = "_MainTex";

    void Start() override { UpdateFog(); }

    /// The colours of the camera sky's material when one is set, else of the renderer's sky.
    void UpdateFog() const;
    /// "_GlobalSkyTopColor" and "_GlobalSkyBottomColor" from the material: its texture's right and left
    /// edge at the bottom row when it has a texture with pixels, else its "_Top" and "_Bottom" colours.
    /// Nothing for no material.
    static void UpdateSkyboxShader(const engine::Material* material);
    /// Makes the material the renderer's sky, then publishes its colours.
    static void UpdateSkyboxMaterial(engine::Material* material);

    template <class V>
    void Fields(V& v)
    {
        v("skybox", skybox);
    }

    engine::Ref<engine::Skybox> skybox;
};

}  // namespace holms
