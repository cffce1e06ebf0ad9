/*
 * Picks a sprite by a linear search of the entries, after trading a regional variant that has no
 * entry for its sibling.
 */
#include "ui/localisation/LocalisedImageData.h"

namespace holms
{
bool LocalisedImageData::HasLang(GameLanguage lang) const
{
    for (const LocalisedSprite& entry : sprites)
    {
        if (entry.language == lang)
            return true;
    }
    return false;
}

GameLanguage LocalisedImageData::CheckSimilarLanguage(GameLanguage lang) const
{
    // The requested language wins if it has an entry; the sibling is returned without testing that
    // it has one. With only Spanish stored, SpanishLatinAmerican becomes Spanish; with neither
    // stored it still becomes Spanish, and GetSprite then ends in null.
    const auto either = [&](GameLanguage other) { return HasLang(lang) ? lang : other; };
    switch (lang)
    {
        case GameLanguage::Portuguese:
            return either(GameLanguage::PortugueseBrazil);
        case GameLanguage::PortugueseBrazil:
            return either(GameLanguage::Portuguese);
        case GameLanguage::Spanish:
            return either(GameLanguage::SpanishLatinAmerican);
        case GameLanguage::SpanishLatinAmerican:
            return either(GameLanguage::Spanish);
        default:
            return lang;
    }
}

engine::Sprite* LocalisedImageData::GetSprite(GameLanguage lang) const
{
    const GameLanguage similar = CheckSimilarLanguage(lang);
    for (const LocalisedSprite& entry : sprites)
    {
        if (entry.language == similar)
            return entry.sprite.Get();
    }
    return nullptr;
}

}  // namespace holms
