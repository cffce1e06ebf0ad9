/*
 * Writes three scrub input readings into a text element each frame, doing nothing when no text is
 * assigned.
 */
#include "stagetime/tools/DebugInputTextGUI.h"

#include "engine/text/Format.h"
#include "input/MappedInput.h"
#include "stagetime/controllers/HolmInputManager.h"

namespace holms
{
void DebugInputTextGUI::Update()
{
    engine::Text* target = text.Get();
    if (!target)
        return;
    // Missing sources read as 0, so a zero on screen may mean no input or no manager.
    const float raw = MappedInput::HasInstance() ? MappedInput::GetMoveTimeInput() : 0.0f;
    const HolmInputManager* input = HolmInputManager::instance();
    const float multiplied = input ? input->GetMultipliedHorizontalInput() : 0.0f;
    const float speed = input ? input->currentInputSpeed() : 0.0f;
    target->SetText(engine::Format(FormatText, raw, multiplied, speed));
}

}  // namespace holms
