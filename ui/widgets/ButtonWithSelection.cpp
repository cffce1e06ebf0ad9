/*
 * Extends two engine controls: a slider gives up its drag when another object holds the selection,
 * and a button passes its state colour on to further graphics. Both overrides also call their
 * base, so the inherited handling still runs.
 */
#include "ui/widgets/ButtonWithSelection.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace holms
{
void SliderWithSelection::OnDrag(engine::PointerEventData& eventData)
{
    const engine::EventSystem* system = engine::EventSystem::current();
    const engine::GameObject* selected = system ? system->GetCurrentSelectedGameObject() : nullptr;
    if (selected && selected != GetGameObject())
    {
        // The base call below still receives this event, but with the drag already cleared in it.
        // Having nothing selected does not end a drag.
        eventData.pointerDrag = nullptr;
        eventData.dragging = false;
    }
    engine::Slider::OnDrag(eventData);
}

void ButtonTint::DoStateTransition(engine::Selectable::SelectionState state, bool instant)
{
    ButtonWithSelection::DoStateTransition(state, instant);
    const engine::ColorBlock& block = GetColors();
    engine::Color tint = block.normalColor;
    switch (state)
    {
        case SelectionState::Highlighted:
            tint = block.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = block.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = block.disabledColor;
            break;
        // States not named above keep the normal colour chosen before the switch.
        default:
            break;
    }
    const float duration = instant ? 0.0f : block.fadeDuration;
    for (const engine::Ref<engine::Graphic>& entry : subGraphics)
    {
        if (engine::Graphic* graphic = entry.Get())
            graphic->CrossFadeColor(tint, duration, false, false);
    }
}

}  // namespace holms
