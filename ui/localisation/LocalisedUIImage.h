#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "platform/GameLanguage.h"

namespace holms
{
/// Shows a picture per language in an image widget, the default picture for the others.
class LocalisedUIImage : public engine::Behaviour
{
public:
    struct LocalisedSprite
    {
        template <class V>
        void Fields(V& v)
        {
            v("language", language);
            v("sprite", sprite);
        }

        GameLanguage language = GameLanguage::Unknown;
        engine::Ref<engine::Sprite> sprite;
    };

    template <class V>
    void Fields(V& v)
    {
        v("image", image);
        v("defaultSprite", defaultSprite);
        v("sprites", sprites);
    }

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// The first entry's picture for the language, else the default picture.
    engine::Sprite* GetSprite(GameLanguage language) const;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> defaultSprite;
    std::vector<LocalisedSprite> sprites;

private:
    void Show(GameLanguage language);
};

}  // namespace holms
