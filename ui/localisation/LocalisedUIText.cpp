/*
 * Turns a key, format parameters and a case rule into the text of one widget. The setters store
 * their value and go through UpdateText, which takes the finished string from GetString, writes
 * it, lays it out and raises OnTextUpdated. OnEnable and a language change take the same path.
 */
#include "ui/localisation/LocalisedUIText.h"

#include "engine/core/GameObject.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
void LocalisedUIText::Start()
{
    if (!text)
        text.Reset(GetGameObject() ? GetGameObject()->GetComponent<engine::Text>() : nullptr);
    Localisation::OnLanguageDidChange.Add(this, &LocalisedUIText::HandleLanguageDidChange);
    // A widget whose saved text already matches is not laid out again.
    if (const engine::Text* widget = text.Get(); widget && widget->GetText() != GetString())
        UpdateText();
}

void LocalisedUIText::OnEnable()
{
    UpdateText();
}

void LocalisedUIText::OnDestroy()
{
    Localisation::OnLanguageDidChange.Remove(this, &LocalisedUIText::HandleLanguageDidChange);
}

void LocalisedUIText::HandleLanguageDidChange(GameLanguage /*language*/)
{
    UpdateText();
}

void LocalisedUIText::localisedString(const LocalisedString& value)
{
    _localisedString = value;
    UpdateText();
}

void LocalisedUIText::ModifyCase(StringUtils::ModifyCase value)
{
    if (value == modifyCase)
        return;
    modifyCase = value;
    UpdateText();
}

void LocalisedUIText::formatParamaters(const FormatParameters& value)
{
    _formatParamaters = value;
    UpdateText();
}

void LocalisedUIText::UpdateFormatted(const LocalisedString& key, const FormatParameters& parameters)
{
    // Both fields are set before the single UpdateText, so the widget never shows the new key with
    // the old parameters.
    _formatParamaters = parameters.IsEmpty() ? FormatParameters() : parameters;
    _localisedString = key;
    UpdateText();
}

void LocalisedUIText::UpdateString(const LocalisedString& key)
{
    _localisedString = key;
    UpdateText();
}

void LocalisedUIText::UpdateText()
{
    // An empty key leaves the widget's present text standing; going on would erase it, since
    // GetString returns an empty string here.
    if (_localisedString.Key().empty())
        return;
    engine::Text* widget = text.Get();
    if (!widget)
        return;
    widget->SetText(GetString());
    widget->RebuildLayoutNow();
    OnTextUpdated.Raise();
}

std::string LocalisedUIText::GetString() const
{
    if (_localisedString.Key().empty())
        return {};
    std::string value = Localisation::GetString(_localisedString.Key());
    // Stripping comes before formatting: "<b>{0}</b>" filled with "<i>x</i>" ends as "<i>x</i>".
    if (stripRichTextTags)
        value = StringUtils::StripRichTextTags(value);
    if (!_formatParamaters.IsEmpty())
        value = _formatParamaters.Apply(value);
    return StringUtils::Modify(modifyCase, value);
}

}  // namespace holms
