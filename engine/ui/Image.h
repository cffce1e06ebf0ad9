#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine
{
/// A UI image showing a sprite (none shows a plain tinted rectangle).
class Image : public Graphic
{
public:
    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("sprite", sprite);
    }

    Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Sprite* value) { sprite.Reset(value); }

    Ref<Sprite> sprite;
};

}  // namespace engine
