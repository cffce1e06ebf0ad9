/*
 * Keeps one component's enabled state in step with the game's language: set once at start, then
 * again on each language change until the object is destroyed.
 */
#include "flow/menus/ToggleForLanguage.h"

#include "flow/levels/DemoBuildData.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
void ToggleForLanguage::Start()
{
    Localisation::OnLanguageDidChange.Add(this, &ToggleForLanguage::Apply);
    Apply(Localisation::GetLanguage());
}

void ToggleForLanguage::OnDestroy()
{
    Localisation::OnLanguageDidChange.Remove(this, &ToggleForLanguage::Apply);
}

bool ToggleForLanguage::ShouldBeOn() const
{
    // Tested before the language, so with the flag set on that build a language change alters
    // nothing.
    if (checkChinaBuild && DemoBuildData::IsChinaBuild())
        return isOn;
    return Localisation::GetLanguage() == toggleForLang ? isOn : !isOn;
}

void ToggleForLanguage::Apply(GameLanguage /*language*/)
{
    if (engine::Behaviour* behaviour = target.Get())
        behaviour->SetEnabled(ShouldBeOn());
}

}  // namespace holms
