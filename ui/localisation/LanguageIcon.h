#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "platform/GameLanguage.h"

namespace holms
{
/// How the language menu shows one language: its own name for itself and its flag.
struct LanguageIcon
{
    template <class V>
    void Fields(V& v)
    {
        v("languageCode", languageCode);
        v("localName", localName);
        v("icon", icon);
        v("language", language);
    }

    std::string languageCode;
    std::string localName;
    engine::Ref<engine::Sprite> icon;
    GameLanguage language = GameLanguage::Unknown;
};

}  // namespace holms
