/*
 * Steps a row to its next option on a click of its button, which it listens to only between
 * OnEnable and OnDisable. OnClick stores the index and repaints through UpdateSelection first, so
 * listeners of the change event already see the new state; sound and rumble follow.
 */
#include "ui/widgets/MenuToggle.h"

#include "engine/audio/SoundBank.h"
#include "ui/widgets/MenuRumble.h"

namespace holms
{
engine::Button* MenuToggle::button()
{
    if (!_button)
        _button.Reset(GetGameObject()->GetComponent<engine::Button>());
    return _button.Get();
}

void MenuToggle::OnEnable()
{
    if (engine::Button* own = button())
        own->onClick.Add(this, &MenuToggle::OnClick);
    UpdateSelection(selected);
}

void MenuToggle::OnDisable()
{
    if (engine::Button* own = button())
        own->onClick.Remove(this, &MenuToggle::OnClick);
}

void MenuToggle::UpdateSelection(int index)
{
    selected = index;
    // An index outside the list is still stored and turns the graphics of all options off.
    for (size_t i = 0; i < options.size(); ++i)
    {
        for (const engine::Ref<UINamedSelectionToggleColour>& entry : options[i].graphics)
        {
            if (UINamedSelectionToggleColour* graphic = entry.Get())
                graphic->isOn(static_cast<int>(i) == index);
        }
    }
}

void MenuToggle::OnClick()
{
    // With no options the index simply counts up.
    const int count = static_cast<int>(options.size());
    // With three options, 0 goes to 1, 1 to 2, and 2 wraps to 0.
    const int next = count > 0 ? (selected + 1) % count : selected + 1;
    UpdateSelection(next);
    OnToggleValueChanged.Raise(next);
    if (next < 0 || next >= count)
        return;
    const OptionData& chosen = options[static_cast<size_t>(next)];
    if (!chosen.playSound.empty())
        engine::SoundBank::PlaySoundAndForget(chosen.playSound, 1.0f);
    MenuRumble::Play(chosen.playRumbleOn ? MenuRumble::Kind::ToggleOn : MenuRumble::Kind::ToggleOff);
}

}  // namespace holms
