#pragma once

#include <string>
#include <vector>

#include "characters/wisps/WispData.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "rendering/lighting/SceneLightingSettings.h"
#include "splines/SplineObject.h"

namespace holms
{
/// A full lighting state at a place on a spline, with the textures (lookup table, sky and fog
/// gradients) that are blended with it.
class SplineLightingControlPoint : public SplineObject
{
public:
    enum class TextureType
    {
        MAIN_LUT = 0,
        SKYBOX_GRADIENT = 1,
        FOG_GRADIENT = 2,
    };

    /// Blends the two points' textures into `writeTextures` (when both have one per target) and their
    /// lighting states into `output`; nothing without `output`.
    static void Lerp(const SplineLightingControlPoint& A, const SplineLightingControlPoint& B, float ratio,
                     engine::Material* blendMtl,
                     const std::vector<engine::Ref<engine::RenderTexture>>& writeTextures,
                     SceneLightingSettings* output);
    /// Renders A through the blend material, which mixes it with B by t, into `writeTo`; nothing without
    /// a material or a target.
    static void TextureLerp(engine::Texture* A, engine::Texture* B, float t, engine::Material* blendMtl,
                            engine::RenderTexture* writeTo);
    /// A debugging text of a texture's colours, at most 128 a row: the high four bits of red, green and
    /// blue as one hexadecimal digit each.
    static std::string TextureString(const std::vector<engine::Color>& colours, int width);

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("lighting", lighting);
        v("texturesToLerp", texturesToLerp);
        v("wispys", wispys);
    }

    engine::Ref<SceneLightingSettings> lighting;
    /// By `TextureType`.
    std::vector<engine::Ref<engine::Texture>> texturesToLerp;
    /// The light trails at this point.
    WispData wispys = WispData::Default();
};

}  // namespace holms
