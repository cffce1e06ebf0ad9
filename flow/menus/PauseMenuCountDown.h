#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/menus/PauseMenu.h"
#include "ui/localisation/LocalisedString.h"
#include "ui/localisation/LocalisedUIText.h"

namespace holms
{
/// The label under the pause menu's exit button (an exit label, a confirmation question or a running
/// countdown) and the idle pause: after a stretch without input in a Holm the menu opens and, when the
/// build asks for it, counts down to the start scene so that an unattended game resets itself.
class PauseMenuCountDown : public engine::Behaviour
{
public:
    enum class State : int32_t
    {
        Normal = 0,
        Counting = 1,
        Confirm = 2,
    };

    /// Listens to the debug switch and the main panel, and arms the idle pause when the global
    /// settings ask for one.
    void Start() override;
    void OnDestroy() override;
    /// While the menu shows: counts down, and writes the label.
    void Update() override;

    State state() const { return _state; }
    void state(State value) { _state = value; }
    /// The exit label for where the game is: the map's, or a Holm's.
    const LocalisedString& restartString() const;
    /// Seconds of the countdown: the editor's length inside the editor.
    float CountdownTime() const;

    /// Back to `Normal` with a full timer, only while counting.
    void Reset();
    /// The idle callback: opens the menu in a Holm (or a snapshot, with the reset countdown) and starts
    /// the countdown when the build asks for it.
    void InactionHappened();

    template <class V>
    void Fields(V& v)
    {
        v("pauseMenu", pauseMenu);
        v("restartText", restartText);
        v("countdownFormat", countdownFormat);
        v("exitHolm", exitHolm);
        v("exitFromMap", exitFromMap);
        v("restartConfirm", restartConfirm);
        v("_countdownTimeInEditor", _countdownTimeInEditor);
        v("_countdownTime", _countdownTime);
    }

    engine::Ref<PauseMenu> pauseMenu;
    engine::Ref<LocalisedUIText> restartText;
    /// Its "{0}" takes the seconds left.
    LocalisedString countdownFormat;
    LocalisedString exitHolm;
    LocalisedString exitFromMap;
    LocalisedString restartConfirm;
    float _countdownTimeInEditor = 600.0f;
    float _countdownTime = 30.0f;
    /// Seconds left.
    float timer = 0.0f;

private:
    void ArmIdlePause();
    void OnDemoTimeoutChanged(bool enabled);
    void OnMainMenuWillShow();
    void OnMainMenuDidShow();
    void OnMainMenuDidHide();
    void WriteText();

    State _state = State::Normal;
    /// The main panel subscribed to, so it is left even when the menu has gone first.
    engine::Ref<CanvasGroupShowHideAnimator> subscribedPanel;
    bool started = false;
};
ENUM_NAMES(PauseMenuCountDown::State, Normal, Counting, Confirm)

}  // namespace holms
