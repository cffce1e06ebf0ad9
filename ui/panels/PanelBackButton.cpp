/*
 * Two cancel events and a button click all end in `GoBack`, which asks the panel manager to show
 * the previous panel. The cancel paths run only while `thisPanel` is showing and add sound and
 * rumble; the click calls `GoBack` directly, without feedback. `Start` registers the listeners and
 * `OnDestroy` takes the two static ones off again.
 */
#include "ui/panels/PanelBackButton.h"

#include "engine/audio/SoundBank.h"
#include "engine/ui/Button.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"
#include "ui/widgets/MenuRumble.h"

namespace holms
{
void PanelBackButton::Start()
{
    if (engine::Button* button = backButton.Get())
        button->onClick.Add(this, &PanelBackButton::OnClickBack);
    InputManager::OnGlobalActionButton.Add(this, &PanelBackButton::OnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Add(this, &PanelBackButton::OnUICancel);
    started = true;
}

void PanelBackButton::OnDestroy()
{
    // If `Start` never ran, nothing was registered, so there is nothing to remove.
    if (!started)
        return;
    // The back button's click listener lives as long as the button.
    InputManager::OnGlobalActionButton.Remove(this, &PanelBackButton::OnGlobalActionButton);
    engine::StandaloneInputModule::onCancel.Remove(this, &PanelBackButton::OnUICancel);
}

bool PanelBackButton::ThisPanelShowing() const
{
    const CanvasGroupShowHideAnimator* panel = thisPanel.Get();
    return panel && panel->IsShowing();
}

void PanelBackButton::GoBack()
{
    // With no `previousPanel` the manager still hides its showing panels and then shows none.
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(previousPanel.Get(), context, {});
}

void PanelBackButton::GoBackWithFeedback()
{
    GoBack();
    engine::SoundBank::PlaySoundAndForget(cancelSound, 1.0f);
    MenuRumble::Play(MenuRumble::Kind::Cancel);
}

bool PanelBackButton::OnGlobalActionButton(InputManager::Interaction action)
{
    if (action != InputManager::Interaction::CANCEL || !ThisPanelShowing())
        return false;
    GoBackWithFeedback();
    return true;
}

void PanelBackButton::OnClickBack()
{
    GoBack();
}

void PanelBackButton::OnUICancel(engine::GameObject* target)
{
    // The event is shared by all its listeners, so a cancel aimed at another object is dropped
    // here.
    if (target == GetGameObject())
        OnCancel();
}

void PanelBackButton::OnCancel()
{
    if (!handleUICancelEvents || !ThisPanelShowing())
        return;
    GoBackWithFeedback();
}

}  // namespace holms
