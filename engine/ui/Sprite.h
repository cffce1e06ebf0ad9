#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Texture.h"

namespace engine
{
/// A picture for UI images. Nothing is drawn headless: a sprite is known by its name and resource path,
/// its size in pixels, the part of its texture it covers and the texture itself when it has one.
class Sprite final : public DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("width", width);
        v("height", height);
        v("outerUV", outerUV);
        v("texture", texture);
        v("alphaSplitTexture", alphaSplitTexture);
    }

    float width = 0.0f;
    float height = 0.0f;
    /// The texture coordinates of its corners: (xMin, yMin, xMax, yMax).
    Vector4 outerUV{0.0f, 0.0f, 1.0f, 1.0f};
    /// None for a sprite without a texture of its own.
    Ref<Texture> texture;
    /// The alpha of a texture whose colour and alpha are stored apart; none for most.
    Ref<Texture> alphaSplitTexture;
};

}  // namespace engine
