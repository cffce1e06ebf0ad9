/*
 * Menu rows whose button performs an action or depends on the state of the game or platform. Each
 * row adjusts the button made by its base class: it hides it, locks it or hands it to the start
 * menu. The credits row also repairs the navigation around its button, since a locked button must
 * not stop up and down movement.
 */
#include "flow/menus/AddOptionsActionButtons.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "engine/ui/Selectable.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
namespace
{

/// Takes the button out of the vertical chain: its up and down neighbours lead to each other.
void Unlink(engine::Selectable& button)
{
    // With A above B above C, unlinking B makes A lead down to C and C lead up to A. B keeps its
    // own links, and a missing neighbour at either end leaves the other with a null link.
    const engine::Navigation own = button.GetNavigation();
    engine::Selectable* up = own.selectOnUp.Get();
    engine::Selectable* down = own.selectOnDown.Get();
    if (up)
    {
        // This is a local copy, so the new link takes effect only through SetNavigation.
        engine::Navigation above = up->GetNavigation();
        above.selectOnDown.Reset(down);
        up->SetNavigation(above);
    }
    if (down)
    {
        engine::Navigation below = down->GetNavigation();
        below.selectOnUp.Reset(up);
        down->SetNavigation(below);
    }
}
}  // namespace

bool AddOptionsAchievementsButton::PlatformSupportsAchievements()
{
    return engine::PlayGamesPlatform::IsAuthenticated();
}

void AddOptionsAchievementsButton::Start()
{
    if (!canvasParent)
        canvasParent.Reset(GetComponent<CanvasGroupShowHideAnimator>());
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(PlatformSupportsAchievements());
}

void AddOptionsAchievementsButton::OnClickButton()
{
    engine::PlayGamesPlatform::ShowAchievementsUI();
}

engine::Selectable* AddStartMenuContinueButton::AddToMenu(engine::Transform* container)
{
    engine::Selectable* made = AddOptionsButton::AddToMenu(container);
    IntroStartMenu* menu = startMenu.Get();
    MenuButton* row = button.Get();
    // Read after the base call has added the row. If the menu, the row or its button is missing,
    // newGameButton keeps its current value.
    if (menu && row && row->button())
        menu->newGameButton.Reset(row->button());
    return made;
}

void AddStartMenuCreditsButton::Start()
{
    MenuButton* row = button.Get();
    engine::Button* widget = row ? row->button() : nullptr;
    const bool china = DemoBuildData::IsChinaBuild();
    const HolmData* finale = finaleHolm.Get();
    // A missing finale counts as not complete, and the China build takes the locked path even when
    // the finale is complete.
    if (finale && finale->IsComplete() && !china)
    {
        if (widget)
            widget->SetInteractable(true);
        return;
    }
    if (widget)
    {
        widget->SetInteractable(false);
        // Done for the China build too, so that the neighbours do not lead to the row hidden
        // below.
        Unlink(*widget);
    }
    if (china && row)
        row->GetGameObject()->SetActive(false);
}

void AddStartMenuCreditsButton::OnClickButton()
{
    GameLoadingScreen::LoadIntoHolm(finaleHolm.Get());
}

void AddSwitchProfileButton::OnPanelWillShow()
{
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(engine::Application::GetPlatform() == engine::RuntimePlatform::XboxOne);
}

}  // namespace holms
