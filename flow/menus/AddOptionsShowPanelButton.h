#pragma once

#include <string>
#include <vector>

#include "ui/options/AddOptionsButton.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace holms
{
/// A row that opens another panel of its group with `context`; hidden in the China build when
/// `disableInMOC` is set.
class AddOptionsShowPanelButton : public AddOptionsButton
{
public:
    void OnEnable() override;
    void OnClickButton() override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("canvasManager", canvasManager);
        v("panelToShow", panelToShow);
        v("disableInMOC", disableInMOC);
        v("context", context);
    }

    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> panelToShow;
    bool disableInMOC = false;
    std::string context;

protected:
    void ShowPanel(CanvasGroupShowHideAnimator* panel);
};

/// Opens the Android graphics panel; the other graphics panel is switched off so it never shows.
class AddOptionsShowGraphicsPanelButton : public AddOptionsShowPanelButton
{
public:
    void OnEnable() override;
    void OnClickButton() override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsShowPanelButton::Fields(v);
        v("androidPanelToShow", androidPanelToShow);
    }

    engine::Ref<CanvasGroupShowHideAnimator> androidPanelToShow;
};

/// Opens the controller map; its label is set again whenever its panel is about to show.
class AddOptionsShowControllerMap : public AddOptionsShowPanelButton
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsShowPanelButton::Fields(v);
        v("canvasParent", canvasParent);
        v("xboxOneControllerMapTitle", xboxOneControllerMapTitle);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
    LocalisedString xboxOneControllerMapTitle;

private:
    void RefreshLabel();

    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// Opens a sub-menu of several panels at once, without a panel group, and closes it with `backButton`.
class AddOptionsShowHideButton : public AddOptionsButton
{
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickButton() override;
    void OnClickedBackButton();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("panelsToShow", panelsToShow);
        v("panelsToHide", panelsToHide);
        v("openPanelContext", openPanelContext);
        v("backButtonContext", backButtonContext);
        v("backButton", backButton);
    }

    std::vector<engine::Ref<CanvasGroupShowHideAnimator>> panelsToShow;
    std::vector<engine::Ref<CanvasGroupShowHideAnimator>> panelsToHide;
    std::string openPanelContext;
    std::string backButtonContext;
    engine::Ref<engine::Button> backButton;

private:
    void OnEnteredSubMenu();
    void OnExitedSubMenu();
    void ShowPanels(const std::vector<engine::Ref<CanvasGroupShowHideAnimator>>& panels,
                    const std::string& context, void (AddOptionsShowHideButton::*done)());
    static void HidePanels(const std::vector<engine::Ref<CanvasGroupShowHideAnimator>>& panels);

    engine::Ref<engine::Button> backListenedTo;
};

/// A button row that knows its panel group (the nearest one up the hierarchy when none is set) and
/// decides whether its button shows each time its panel is about to show.
class AddOptionsPanelButton : public AddOptionsButton
{
public:
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("canvasManager", canvasManager);
        v("canvasParent", canvasParent);
    }

    engine::Ref<ShowHideCanvasManager> canvasManager;
    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;

protected:
    virtual void OnPanelWillShow() = 0;

private:
    void HandlePanelWillShow() { OnPanelWillShow(); }

    engine::Ref<CanvasGroupShowHideAnimator> panelListenedTo;
};

/// Continues the game from the menu: shown only when the save has progress; hides the menus and loads
/// the overworld map.
class AddContinueGameButton : public AddOptionsPanelButton
{
public:
    void OnClickButton() override;

protected:
    /// Shown only when the save has progress.
    void OnPanelWillShow() override;
};

}  // namespace holms
