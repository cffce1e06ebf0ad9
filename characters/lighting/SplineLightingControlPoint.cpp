/*
 * Mixes two control points into a set of render textures and one lighting state. Lerp sends each
 * texture pair through TextureLerp, which draws the mix with the blend material, and then blends
 * the settings. TextureString stands apart and turns a colour array into text.
 */
#include "characters/lighting/SplineLightingControlPoint.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/text/Format.h"

namespace holms
{
void SplineLightingControlPoint::Lerp(const SplineLightingControlPoint& A,
                                      const SplineLightingControlPoint& B, float ratio,
                                      engine::Material* blendMtl,
                                      const std::vector<engine::Ref<engine::RenderTexture>>& writeTextures,
                                      SceneLightingSettings* output)
{
    if (!output)
        return;
    // The loop indexes all three lists together, so their sizes must agree. On a mismatch the
    // targets are not written, but the lighting below is still blended.
    if (A.texturesToLerp.size() == writeTextures.size() && B.texturesToLerp.size() == writeTextures.size())
    {
        for (size_t i = 0; i < writeTextures.size(); ++i)
            TextureLerp(A.texturesToLerp[i].Get(), B.texturesToLerp[i].Get(), ratio, blendMtl,
                        writeTextures[i].Get());
    }
    else
    {
        engine::LogWarning(
            engine::Format("{0}.textures doesnt match {1}.textures", A.GetName(), B.GetName()));
    }
    SceneLightingSettings::Lerp(A.lighting.Get(), B.lighting.Get(), ratio, output);
}

void SplineLightingControlPoint::TextureLerp(engine::Texture* A, engine::Texture* B, float t,
                                             engine::Material* blendMtl, engine::RenderTexture* writeTo)
{
    if (!blendMtl || !writeTo)
        return;
    static const int mainTex = engine::Shader::PropertyToID("_MainTex");
    static const int blendTex = engine::Shader::PropertyToID("_BlendTex");
    static const int blend = engine::Shader::PropertyToID("_Blend");
    // One material serves all pairs, so its inputs are set anew before each blit.
    blendMtl->SetTexture(mainTex, A);
    blendMtl->SetTexture(blendTex, B);
    blendMtl->SetFloat(blend, t);
    engine::Graphics::Blit(A, writeTo, blendMtl);
}

std::string SplineLightingControlPoint::TextureString(const std::vector<engine::Color>& colours, int width)
{
    const int perRow = std::min(128, width);
    // Integer division drops an unfinished last row: 300 colours at width 256 give 128 a row and 2
    // rows, leaving out the last 44.
    const int rows = perRow > 0 ? static_cast<int>(colours.size()) / perRow : 0;
    // Clamping keeps the result to one hexadecimal digit: 0.5 rounds to 128, and its high four
    // bits give 8.
    const auto nibble = [](float channel)
    { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f) >> 4; };
    std::string text = "[";
    for (int row = 0; row < rows; ++row)
    {
        text += "[";
        for (int i = 0; i < perRow; ++i)
        {
            const engine::Color& c = colours[static_cast<size_t>(row * perRow + i)];
            text += engine::Format("#{0:X}{1:X}{2:X},", nibble(c.r), nibble(c.g), nibble(c.b));
        }
        text += row + 1 < rows ? "]\n " : "]]";
    }
    return text;
}

}  // namespace holms
