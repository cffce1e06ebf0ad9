/*
 * Ties an options row to one of three static cheat flags. ShowCheat reads the flag into the
 * toggle, and OnToggleChanged writes the player's choice back. A rewrite of the subtitle raises
 * OnTextUpdated, which leads to UpdateGameIcon placing the controller icon.
 */
#include "ui/options/AddOptionsCheatsToggle.h"

#include "characters/animation/BigHairCheat.h"
#include "input/ActiveControllerUI.h"
#include "input/InputManager.h"
#include "ui/hud/TutorialHiding.h"
#include "ui/localisation/Localisation.h"

namespace holms
{
namespace
{
bool KeyboardInUse()
{
    return ActiveControllerUI::activeInputStyle() == InputStyle::Keyboard;
}
}  // namespace

engine::Selectable* AddOptionsCheatsToggle::AddToMenu(engine::Transform* container)
{
    engine::Selectable* made = AddOptionsToggle::AddToMenu(container);
    MenuToggle* widget = toggle.Get();
    if (LocalisedUIText* subtitle = widget ? widget->subtitle.Get() : nullptr)
    {
        subtitle->localisedString(subTitle);
        // The keyboard wording is filled in whatever the input style; for the speed runner,
        // ShowCheat later replaces it to suit the device.
        subtitle->formatParamaters(FormatParameters(buttonParam));
    }
    return made;
}

void AddOptionsCheatsToggle::Start()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        // The flag or the input style may change while the panel is hidden, so the row is
        // refreshed each time it is about to show.
        panel->OnWillShow.Add(this, &AddOptionsCheatsToggle::ShowCheat);
        panelListenedTo.Reset(panel);
    }
    MenuToggle* widget = toggle.Get();
    if (LocalisedUIText* subtitle = widget ? widget->subtitle.Get() : nullptr)
    {
        subtitle->OnTextUpdated.Add(this, &AddOptionsCheatsToggle::UpdateGameIcon);
        subtitleListenedTo.Reset(subtitle);
    }
    // Comes after the subscriptions, so that the speed runner's subtitle rewrite in ShowCheat also
    // places the icon.
    ShowCheat();
}

void AddOptionsCheatsToggle::OnDestroy()
{
    // Unsubscribes from the objects recorded in Start, since `canvasParent` and `toggle` may refer
    // to others by now.
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsCheatsToggle::ShowCheat);
    if (LocalisedUIText* subtitle = subtitleListenedTo.Get())
        subtitle->OnTextUpdated.Remove(this, &AddOptionsCheatsToggle::UpdateGameIcon);
    panelListenedTo.Reset();
    subtitleListenedTo.Reset();
}

bool AddOptionsCheatsToggle::FlagShownEnabled() const
{
    switch (cheat)
    {
        case Cheat::BigHeadMode:
            return BigHairCheat::GetEnableMassiveHair();
        case Cheat::SpeedRunner:
            return InputManager::EnableSpeedHacks();
        case Cheat::HideTutorials:
            // Inverted, so the row reads as on while tutorials are visible; OnToggleChanged
            // inverts it back when storing.
            return !TutorialHiding::HideTutorials();
    }
    return false;
}

void AddOptionsCheatsToggle::ShowCheat()
{
    ShowOption(FlagShownEnabled() ? Enabled : Disabled);
    if (cheat != Cheat::SpeedRunner)
        return;
    MenuToggle* widget = toggle.Get();
    if (LocalisedUIText* subtitle = widget ? widget->subtitle.Get() : nullptr)
        subtitle->formatParamaters(FormatParameters(KeyboardInUse() ? buttonParam : consoleSpace));
}

void AddOptionsCheatsToggle::OnToggleChanged(int index)
{
    // Any index other than `Enabled` counts as off. With the default 0, choosing option 0 on the
    // tutorials row stores false in the hiding flag.
    const bool enabled = index == Enabled;
    switch (cheat)
    {
        case Cheat::BigHeadMode:
            BigHairCheat::SetEnableMassiveHair(enabled);
            break;
        case Cheat::SpeedRunner:
            InputManager::EnableSpeedHacks(enabled);
            break;
        case Cheat::HideTutorials:
            TutorialHiding::SetHideTutorials(!enabled);
            break;
    }
}

void AddOptionsCheatsToggle::UpdateGameIcon()
{
    MenuToggle* widget = toggle.Get();
    const LocalisedUIText* subtitle = widget ? widget->subtitle.Get() : nullptr;
    if (!subtitle)
        return;
    const std::string& key = subtitle->localisedString().Key();
    // The raw text is looked up again because the widget's own text already has the placeholder
    // replaced. "{0} to run" puts the icon on the left and "Hold {0}" on the right; a text without
    // a placeholder also gives the right.
    const std::string unformatted = key.empty() ? std::string() : Localisation::GetString(key);
    const bool placeholderFirst = unformatted.starts_with("{0}");
    const bool keyboard = KeyboardInUse();
    if (engine::GameObject* left = widget->iconForNonKeyboard_left.Get())
        left->SetActive(!keyboard && placeholderFirst);
    if (engine::GameObject* right = widget->iconForNonKeyboard_right.Get())
        right->SetActive(!keyboard && !placeholderFirst);
}

}  // namespace holms
