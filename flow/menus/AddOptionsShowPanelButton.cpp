/*
 * Menu rows that open panels, either through a shared panel manager or by showing and hiding lists
 * of panels directly. Rows that depend on a panel subscribe to its OnWillShow in Start and refresh
 * their label or visibility each time it fires. Each subscription is kept in a separate reference,
 * so it is removed from the same object it was added to. The show and hide row swaps two lists of
 * panels and moves the selection once a show has finished.
 */
#include "flow/menus/AddOptionsShowPanelButton.h"

#include "flow/PlayerSaveData.h"
#include "flow/Progression.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/scenes/GameLoadingScreen.h"

namespace holms
{
void AddOptionsShowPanelButton::OnEnable()
{
    AddOptionsButton::OnEnable();
    // Checked on every enable, after the base class has done its own work.
    if (disableInMOC && DemoBuildData::IsChinaBuild())
    {
        if (engine::GameObject* object = ButtonObject())
            object->SetActive(false);
    }
}

void AddOptionsShowPanelButton::OnClickButton()
{
    ShowPanel(panelToShow.Get());
}

void AddOptionsShowPanelButton::ShowPanel(CanvasGroupShowHideAnimator* panel)
{
    // Without a manager the click does nothing.
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->ShowPanel(panel, context, {});
}

void AddOptionsShowGraphicsPanelButton::OnEnable()
{
    AddOptionsShowPanelButton::OnEnable();
    if (CanvasGroupShowHideAnimator* other = panelToShow.Get())
        other->GetGameObject()->SetActive(false);
}

void AddOptionsShowGraphicsPanelButton::OnClickButton()
{
    // Replaces the inherited click, so this row does not open panelToShow, the panel OnEnable
    // switches off.
    ShowPanel(androidPanelToShow.Get());
}

void AddOptionsShowControllerMap::Start()
{
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        panel->OnWillShow.Add(this, &AddOptionsShowControllerMap::RefreshLabel);
        // Remembers the panel subscribed to, so OnDestroy unsubscribes from it even if
        // canvasParent has been pointed elsewhere since.
        panelListenedTo.Reset(panel);
    }
}

void AddOptionsShowControllerMap::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsShowControllerMap::RefreshLabel);
}

void AddOptionsShowControllerMap::RefreshLabel()
{
    if (MenuButton* made = button.Get())
        SetLabel(made->label.Get(), title);
}

void AddOptionsShowHideButton::OnEnable()
{
    AddOptionsButton::OnEnable();
    if (engine::Button* back = backButton.Get())
    {
        // Added on enable and removed on disable, so a disabled row does not answer the back
        // button.
        back->onClick.Add(this, &AddOptionsShowHideButton::OnClickedBackButton);
        backListenedTo.Reset(back);
    }
}

void AddOptionsShowHideButton::OnDisable()
{
    AddOptionsButton::OnDisable();
    if (engine::Button* back = backListenedTo.Get())
        back->onClick.Remove(this, &AddOptionsShowHideButton::OnClickedBackButton);
    // Cleared so that a later disable cannot remove the listener a second time when no back button
    // was found in between.
    backListenedTo.Reset();
}

void AddOptionsShowHideButton::OnClickButton()
{
    ShowPanels(panelsToShow, openPanelContext, &AddOptionsShowHideButton::OnEnteredSubMenu);
    HidePanels(panelsToHide);
}

void AddOptionsShowHideButton::OnClickedBackButton()
{
    // The lists trade places: if opening shows A and hides B, going back shows B and hides A. The
    // selection then returns to this row's own button rather than the back button.
    ShowPanels(panelsToHide, backButtonContext, &AddOptionsShowHideButton::OnExitedSubMenu);
    HidePanels(panelsToShow);
}

void AddOptionsShowHideButton::ShowPanels(const std::vector<engine::Ref<CanvasGroupShowHideAnimator>>& panels,
                                          const std::string& context,
                                          void (AddOptionsShowHideButton::*done)())
{
    // `done` runs once per panel, when its show has finished.
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : panels)
    {
        if (CanvasGroupShowHideAnimator* panel = entry.Get())
            panel->Show(context,
                        [self = engine::Ref<AddOptionsShowHideButton>(this), done]
                        {
                            // The show can finish much later, so the callback holds a reference
                            // instead of a bare pointer and does nothing if the row no longer
                            // resolves.
                            if (AddOptionsShowHideButton* row = self.Get())
                                (row->*done)();
                        });
    }
}

void AddOptionsShowHideButton::HidePanels(const std::vector<engine::Ref<CanvasGroupShowHideAnimator>>& panels)
{
    for (const engine::Ref<CanvasGroupShowHideAnimator>& entry : panels)
    {
        if (CanvasGroupShowHideAnimator* panel = entry.Get())
            panel->Hide();
    }
}

void AddOptionsShowHideButton::OnEnteredSubMenu()
{
    if (engine::Button* back = backButton.Get())
        back->Select();
}

void AddOptionsShowHideButton::OnExitedSubMenu()
{
    if (MenuButton* made = button.Get(); made && made->button())
        made->button()->Select();
}

void AddOptionsPanelButton::Start()
{
    // A manager that is already assigned wins; the search up the hierarchy is only a fallback.
    if (!canvasManager)
        canvasManager.Reset(GetGameObject()->GetComponentInParent<ShowHideCanvasManager>());
    if (CanvasGroupShowHideAnimator* panel = canvasParent.Get())
    {
        // Subscribing here means a derived row only has to supply OnPanelWillShow. A derived class
        // that overrides Start must call this one, or its hook will not run.
        panel->OnWillShow.Add(this, &AddOptionsPanelButton::HandlePanelWillShow);
        panelListenedTo.Reset(panel);
    }
}

void AddOptionsPanelButton::OnDestroy()
{
    if (CanvasGroupShowHideAnimator* panel = panelListenedTo.Get())
        panel->OnWillShow.Remove(this, &AddOptionsPanelButton::HandlePanelWillShow);
}

void AddContinueGameButton::OnPanelWillShow()
{
    // Asked again at each showing, so progress made since the last one counts.
    if (engine::GameObject* object = ButtonObject())
        object->SetActive(Progression::activePlayerData().HasProgress());
}

void AddContinueGameButton::OnClickButton()
{
    // The load below goes ahead even when there is no manager to hide the menus.
    if (ShowHideCanvasManager* manager = canvasManager.Get())
        manager->HideAll();
    GameLoadingScreen::LoadIntoOverworld(false);
}

}  // namespace holms
