#pragma once

#include "engine/core/Ref.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/AddOptionsShowPanelButton.h"
#include "flow/menus/IntroStartMenu.h"
#include "ui/options/AddOptionsButton.h"
#include "ui/panels/CanvasGroupShowHideAnimator.h"
#include "ui/panels/ShowHideCanvasManager.h"

namespace holms
{
/// Opens the game service's achievements view. Shown only while the service's local user is signed in,
/// as it was when the row started.
class AddOptionsAchievementsButton : public AddOptionsButton
{
public:
    void Start() override;
    void OnClickButton() override;

    /// The game service's local user is signed in.
    static bool PlatformSupportsAchievements();

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("canvasParent", canvasParent);
    }

    engine::Ref<CanvasGroupShowHideAnimator> canvasParent;
};

/// The start menu's new-game row: its button becomes the start menu's `newGameButton`, and the start
/// menu's own handlers answer its clicks.
class AddStartMenuContinueButton : public AddOptionsButton
{
public:
    engine::Selectable* AddToMenu(engine::Transform* container) override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("startMenu", startMenu);
    }

    engine::Ref<IntroStartMenu> startMenu;
};

/// Plays the credits again by loading the finale level. Until the finale is complete the button cannot
/// be pressed and up/down navigation passes over it; the China build hides it.
class AddStartMenuCreditsButton : public AddOptionsButton
{
public:
    void Start() override;
    void OnClickButton() override;

    template <class V>
    void Fields(V& v)
    {
        AddOptionsButton::Fields(v);
        v("finaleHolm", finaleHolm);
    }

    engine::Ref<HolmData> finaleHolm;
};

/// The console profile switch: only Xbox One has one, so here the button hides whenever its panel shows.
class AddSwitchProfileButton : public AddOptionsPanelButton
{
protected:
    void OnPanelWillShow() override;
};

/// Console rows that do nothing on this platform: a click changes nothing.
class AddOptionsReconnectControllerButton : public AddOptionsButton
{
};

class AddOptionsReturnToTitleMenu : public AddOptionsButton
{
};

class AddOptionsSignInToContinue : public AddOptionsButton
{
};

}  // namespace holms
