#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace holms
{
/// An interface flower that is on or off: every frame its image shows the matching sprite, over any other
/// writer of the image's sprite.
class UILightFlower : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
        v("isOn", isOn);
        v("onSprite", onSprite);
        v("offSprite", offSprite);
    }

    engine::Ref<engine::Image> image;
    bool isOn = false;
    engine::Ref<engine::Sprite> onSprite;
    engine::Ref<engine::Sprite> offSprite;
};

}  // namespace holms
