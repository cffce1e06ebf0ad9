#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "platform/GameLanguage.h"

namespace holms
{
/// Pictures per language, as data held by other components. The regional variants of Portuguese and
/// of Spanish stand in for each other when only one of them has a picture.
struct LocalisedImageData
{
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
        v("sprites", sprites);
    }

    /// The picture of the language after the regional stand-in; null when there is none.
    engine::Sprite* GetSprite(GameLanguage lang) const;
    /// The language whose entry answers for `lang`.
    GameLanguage CheckSimilarLanguage(GameLanguage lang) const;
    bool HasLang(GameLanguage lang) const;

    std::vector<LocalisedSprite> sprites;
};

}  // namespace holms
