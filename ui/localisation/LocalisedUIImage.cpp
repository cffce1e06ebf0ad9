/*
 * Keeps an image widget on the sprite for the language in use. Start finds the widget and
 * subscribes to language changes, and OnEnable refreshes the picture.
 */
#include "ui/localisation/LocalisedUIImage.h"

#include "engine/core/GameObject.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
void LocalisedUIImage::Start()
{
    if (!image)
        image.Reset(GetGameObject() ? GetGameObject()->GetComponent<engine::Image>() : nullptr);
    Localisation::OnLanguageDidChange.Add(this, &LocalisedUIImage::Show);
    // The first enable came before the image was known.
    Show(Localisation::GetLanguage());
}

void LocalisedUIImage::OnEnable()
{
    Show(Localisation::GetLanguage());
}

// The subscription lasts from Start to destruction, so a disabled component still follows language
// changes.
void LocalisedUIImage::OnDestroy()
{
    Localisation::OnLanguageDidChange.Remove(this, &LocalisedUIImage::Show);
}

engine::Sprite* LocalisedUIImage::GetSprite(GameLanguage language) const
{
    for (const LocalisedSprite& entry : sprites)
    {
        // The entry is chosen by language alone: one with an empty sprite reference still hides
        // the default picture.
        if (entry.language == language)
            return entry.sprite.Get();
    }
    return defaultSprite.Get();
}

void LocalisedUIImage::Show(GameLanguage language)
{
    if (engine::Image* widget = image.Get())
        widget->SetSprite(GetSprite(language));
}

}  // namespace holms
