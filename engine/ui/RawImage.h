#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine
{
/// A UI image showing a texture through a rectangle of its texture coordinates. Nothing is drawn
/// headless; the values are what the game set.
class RawImage : public Graphic
{
public:
    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("texture", texture);
        v("uvRect", uvRect);
    }

    Ref<Texture> texture;
    /// (x, y) the corner, (width, height) the size, in texture coordinates.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
