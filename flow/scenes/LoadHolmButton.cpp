/*
 * Two routes, a click on the button and the global submit action, end in one request to the
 * loading screen, and hasLoaded lets only the first through. Start subscribes to both events and
 * OnDestroy withdraws both, so the two methods must stay paired.
 */
#include "flow/scenes/LoadHolmButton.h"

#include "flow/levels/HolmData.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void LoadHolmButton::Start()
{
    if (engine::Button* target = button.Get())
        target->onClick.Add(this, &LoadHolmButton::Load);
    InputManager::OnGlobalActionButton.Add(this, &LoadHolmButton::OnGlobalActionButton);
    hasLoaded = false;
}

void LoadHolmButton::OnDestroy()
{
    InputManager::OnGlobalActionButton.Remove(this, &LoadHolmButton::OnGlobalActionButton);
    if (engine::Button* target = button.Get())
        target->onClick.Remove(this, &LoadHolmButton::Load);
}

bool LoadHolmButton::OnGlobalActionButton(InputManager::Interaction interaction)
{
    engine::Button* target = button.Get();
    if (interaction != InputManager::Interaction::SUBMIT || !target || !target->IsInteractable() || hasLoaded)
        return false;
    target->SetInteractable(false);
    Load();
    return true;
}

void LoadHolmButton::Load()
{
    if (hasLoaded)
        return;
    // An unset loadHolm also takes the first-level route, so LoadIntoHolm is reached only with a
    // level.
    if (loadFirstLevel || !loadHolm)
        GameLoadingScreen::LoadIntoFirstHolm();
    else
        GameLoadingScreen::LoadIntoHolm(loadHolm.Get());
    hasLoaded = true;
}

}  // namespace holms
