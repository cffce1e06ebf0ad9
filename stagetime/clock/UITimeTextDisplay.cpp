/*
 * Rewrites the text widget every frame from one reading of the chosen clock, so both placeholders
 * show the same moment.
 */
#include "stagetime/clock/UITimeTextDisplay.h"

#include "engine/text/Format.h"
#include "stagetime/clock/TimeGUI.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
void UITimeTextDisplay::Start()
{
    if (!text)
        text.Reset(GetComponent<engine::Text>());
}

void UITimeTextDisplay::Update()
{
    // Checked on each update, because the lookup in Start can find nothing.
    engine::Text* widget = text.Get();
    if (!widget)
        return;
    const float seconds = TimeTypeUtils::GetTime(timeType);
    widget->SetText(engine::Format(format, TimeGUI::FormatTimeShort(seconds), seconds));
}

}  // namespace holms
