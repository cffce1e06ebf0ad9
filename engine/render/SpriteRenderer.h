#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine
{
/// A flat picture drawn at its object: the sprite is a texture with its colour tint.
class SpriteRenderer : public Renderer
{
public:
    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("color", color);
        v("sortingLayerID", sortingLayerID);
        v("sortingOrder", sortingOrder);
    }

    Ref<Texture> sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
