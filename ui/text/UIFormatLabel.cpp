/*
 * Passes text and colour on to an optional text widget, which is looked up and null-checked on
 * every call. Only SetText runs the format string; raw text replaces whatever the label shows, and
 * hiding is just setting raw empty text, so the next SetText shows the label again.
 */
#include "ui/text/UIFormatLabel.h"

#include "engine/log/Log.h"
#include "engine/text/TextUtils.h"

namespace holms
{
engine::Color UIFormatLabel::color() const
{
    const engine::Text* widget = label.Get();
    return widget ? widget->color : engine::Color::White();
}

void UIFormatLabel::color(const engine::Color& value)
{
    if (engine::Text* widget = label.Get())
        widget->color = value;
}

void UIFormatLabel::SetText(const FormatParameters& parameters)
{
    if (engine::Text* widget = label.Get())
        widget->SetText(parameters.Apply(formatString));
}

void UIFormatLabel::SetRawText(const std::string& value)
{
    if (engine::Text* widget = label.Get())
        widget->SetText(value);
}

void UIFormatLabel::Hide()
{
    SetRawText({});
}

void UIFormatLabel::ApplyCase(StringUtils::ModifyCase modifyCase)
{
    engine::Text* widget = label.Get();
    if (!widget)
    {
        engine::LogWarning("Label is NULL here");
        return;
    }
    // Works on the text as it stands now, so text set afterwards comes out unmodified until this
    // is called again.
    if (modifyCase == StringUtils::ModifyCase::LowerCase)
        widget->SetText(engine::ToLowerInvariant(widget->GetText()));
    else if (modifyCase == StringUtils::ModifyCase::UpperCase)
        widget->SetText(engine::ToUpperInvariant(widget->GetText()));
}

}  // namespace holms
