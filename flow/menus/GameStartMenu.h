#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace holms
{
class HolmData;

/// The simpler start menu: a continue button (usable once the intro has been played) and a new-game
/// button that loads the intro level.
class GameStartMenu : public engine::Behaviour
{
public:
    /// Offers continue, or only new game while the intro is still to play, and wires both buttons.
    void Start() override;
    void OnDestroy() override;
    /// Gives continue (else new game) the selection back on pad or keyboard input.
    void Update() override;

    /// Loads the overworld with the ordinary fade.
    void OnClickedContinue();
    /// Loads `introScene` through the loading screen.
    void OnClickedNewGame();

    template <class V>
    void Fields(V& v)
    {
        v("continueButton", continueButton);
        v("newgameButton", newgameButton);
        v("introScene", introScene);
    }

    /// Navigation input above this gives a button the selection back.
    static constexpr float kSelectionSensitivity = 0.1f;

    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> newgameButton;
    engine::Ref<HolmData> introScene;

private:
    void Select(engine::Button* button) const;

    bool started = false;
};

}  // namespace holms
