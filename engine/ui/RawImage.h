#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine
{
/// A UI element that shows a texture as it is (a camera's picture, say), tinted by its colour.
class RawImage : public Graphic
{
public:
    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("texture", texture);
    }

    Ref<Texture> texture;
};

}  // namespace engine
