/*
 * Fills a dropdown from the enabled languages and turns a chosen row back into a language. A row's
 * index equals the language's position in enabledLanguages, and both the initial selection and
 * HandleValueChanged depend on that.
 */
#include "ui/localisation/UILanguageDropdown.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/GameObject.h"

namespace holms
{
void UILanguageDropdown::Start()
{
    // References already set are kept; the shared instance and the dropdown on this object are
    // only fallbacks.
    if (!localisation)
        localisation.Reset(Localisation::instance());
    if (!dropdown)
        dropdown.Reset(GetGameObject() ? GetGameObject()->GetComponent<engine::Dropdown>() : nullptr);
    Localisation* asset = localisation.Get();
    engine::Dropdown* widget = dropdown.Get();
    if (!asset || !widget)
        return;

    std::vector<engine::Dropdown::OptionData> options;
    for (GameLanguage language : asset->enabledLanguages)
    {
        engine::Dropdown::OptionData option;
        if (const LanguageIcon* icon = asset->GetIcon(language))
        {
            option.text = icon->localName;
            option.image = icon->icon;
        }
        else
        {
            // Content without an icon still gets a readable entry.
            option.text = std::string(engine::EnumToName(language));
        }
        options.push_back(std::move(option));
    }
    widget->ClearOptions();
    widget->AddOptions(options);

    const auto& enabled = asset->enabledLanguages;
    const auto found = std::find(enabled.begin(), enabled.end(), Localisation::GetLanguage());
    // A current language that is not enabled shows as row 0 without being switched. Setting the
    // value silently, and subscribing only afterwards, keeps this initial selection from being
    // handled as a player's choice.
    widget->SetValueWithoutNotify(found == enabled.end() ? 0 : static_cast<int>(found - enabled.begin()));
    widget->onValueChanged.Add(this, &UILanguageDropdown::HandleValueChanged);
}

void UILanguageDropdown::HandleValueChanged(int index)
{
    Localisation* asset = localisation.Get();
    // The index is checked against the list as it is now: with five languages, -1 and 5 are both
    // ignored.
    if (!asset || index < 0 || index >= static_cast<int>(asset->enabledLanguages.size()))
        return;
    const GameLanguage language = asset->enabledLanguages[static_cast<size_t>(index)];
    // A choice the tables cannot serve is not kept for the next start.
    if (asset->SetLang(language))
        Localisation::SelectedLanguage(language);
}

}  // namespace holms
