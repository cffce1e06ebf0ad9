/*
 * Writes a text widget on request only: nothing here listens for a language change, so the old
 * text stays until SetText is called again.
 */
#include "ui/localisation/UILocalisedLabel.h"

#include "foundation/text/StringUtils.h"

namespace holms
{
void UILocalisedLabel::SetText(const FormatParameters& parameters)
{
    engine::Text* widget = label.Get();
    if (!widget)
        return;
    std::string value = parameters.Apply(formatString.ToString());
    if (stripRichText)
        value = StringUtils::StripRichTextTags(value);
    widget->SetText(value);
}

void UILocalisedLabel::SetRawText(const std::string& value)
{
    if (engine::Text* widget = label.Get())
        widget->SetText(value);
}

}  // namespace holms
