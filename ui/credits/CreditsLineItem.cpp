/*
 * Writes one credits line from its list of keys and rewrites it when the language changes. Start,
 * a language change and ApplyLabels all end in UpdateText, which takes the resolved texts from
 * GetSafeList and hands them to the labels.
 */
#include "ui/credits/CreditsLineItem.h"

#include <algorithm>
#include <cctype>

#include "ui/localisation/Localisation.h"
#include "ui/text/FormatParameters.h"

namespace holms
{
namespace
{
bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too, and the unsigned char keeps isspace defined for bytes above
    // 127.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}
}  // namespace

void CreditsLineItem::Start()
{
    Localisation::OnLanguageDidChange.Add(this, &CreditsLineItem::HandleLanguageDidChange);
    subscribed = true;
    UpdateText();
}

void CreditsLineItem::OnDestroy()
{
    // The flag limits the removal to an object whose Start has run.
    if (subscribed)
        Localisation::OnLanguageDidChange.Remove(this, &CreditsLineItem::HandleLanguageDidChange);
    subscribed = false;
}

void CreditsLineItem::HandleLanguageDidChange(GameLanguage)
{
    UpdateText();
}

void CreditsLineItem::UpdateText()
{
    FormatParameters parameters;
    for (const std::string& text : GetSafeList())
        parameters.Add(text);
    labels.SetText(parameters);
    labels.ApplyCase(changeCase);
}

std::vector<std::string> CreditsLineItem::GetSafeList() const
{
    std::vector<std::string> list;
    list.reserve(stringList.size());
    for (const LocalisedString& entry : stringList)
        list.push_back(Localisation::HasString(entry.Key()) ? entry.ToString() : entry.Key());
    return list;
}

void CreditsLineItem::ApplyLabels(const std::vector<std::string>& text)
{
    stringList.clear();
    for (const std::string& entry : text)
        stringList.emplace_back(entry);
    std::vector<UIFormatLabel>& formats = labels.formatlabels;
    // Parameters count from 0, so a first text and one name fill {0} and {1}; the joined format
    // would leave nothing, or only a blank, after its slash.
    const bool oneName = text.size() == 2 || (text.size() == 3 && IsBlank(text[2]));
    if (formats.size() == 2 && oneName && formats[1].formatString == DoubleString)
        formats[1].formatString = SingleString;
    UpdateText();
}

}  // namespace holms
