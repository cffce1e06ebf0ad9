#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStateManager.h"
#include "flow/levels/Act.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "input/InputManager.h"

namespace holms
{
class GameCamera;
class GameLoadingScreen;

/// The cinematic bars. They slide in while input is blocked for a cinematic, an interaction, a focus,
/// the keypad or a state machine, and otherwise by game state (and, in a Holm, during the level
/// intro); both directions move one shared extension time, so a reversal continues from where the
/// bars are.
class LetterboxHelper : public SingletonBehaviour<LetterboxHelper>
{
public:
    enum class LetterboxState : int32_t
    {
        Off = 0,
        In = 1,
        On = 2,
        Out = 3,
    };

    void Awake() override;
    void OnDestroy() override;

    /// Starts the fade to black and returns the seconds until the screen is black; 0 (and nothing
    /// started) without a fade group.
    float DoDemoFadeToBlack();
    /// Keeps the screen awake and slides the bars in.
    void TurnOn();
    /// Lets the screen sleep again and slides the bars out.
    void TurnOff();
    /// Stops the running slide where it is.
    void EndLerp();

    void OnActChanged(Act act);
    void OnGameStateChanged(GameStateManager::State state);
    void OnBlockingChanged(InputManager::BlockReason reason);
    void OnGameCameraAdded(GameCamera* rig);
    void OnGameLoadingScreenShown(GameLoadingScreen* screen);
    void OnResolutionChanged();

    /// Whether the bars are wanted for those block reasons, game state and act.
    static bool WantsLetterbox(InputManager::BlockReason reason, GameStateManager::State state, Act act);
    /// 0..1.
    float letterboxPercent() const { return _letterboxPercent; }

    template <class V>
    void Fields(V& v)
    {
        v("topBar", topBar);
        v("bottomBar", bottomBar);
        v("letterboxCanvas", letterboxCanvas);
        v("DEMO_fullscreenFadeOut", DEMO_fullscreenFadeOut);
        v("fadeCurve", fadeCurve);
        v("fadeTotalDuration", fadeTotalDuration);
        v("fadeInDuration", fadeInDuration);
        v("letterboxDuration", letterboxDuration);
    }

    /// Each bar's height at full extension, as a fraction of the screen's height.
    static constexpr float LETTERBOX_HEIGHT_PERCENTAGE = 0.05f;
    static constexpr float PORTRAIT_LETTERBOX_HEIGHT_PERCENTAGE = 0.085f;
    /// `ALT_TIME` | `MENU`: blocks that do not call for bars.
    static constexpr int32_t DONT_LETTERBOX = 65552;

    engine::Ref<engine::RectTransform> topBar;
    engine::Ref<engine::RectTransform> bottomBar;
    engine::Ref<engine::Canvas> letterboxCanvas;
    engine::RoutineHandle lerpRoutine;
    /// Covers the screen in black; may be none.
    engine::Ref<engine::CanvasGroup> DEMO_fullscreenFadeOut;
    /// Alpha over the fade's progress.
    engine::AnimationCurve fadeCurve;
    float fadeTotalDuration = 2.0f;
    /// Seconds until the fade is black.
    float fadeInDuration = 1.0f;
    LetterboxState state = LetterboxState::Off;
    /// Seconds to slide fully in or out.
    float letterboxDuration = 0.333f;
    /// Seconds of extension, shared by both directions.
    float letterboxTime = 0.0f;

    InputManager::BlockReason _blockReason = InputManager::BlockReason::NONE;
    GameStateManager::State _gameState = GameStateManager::State::Menu_Start;
    Act _act = Act::LevelIntro;

private:
    void Evaluate();
    void SetLetterboxPercent(float percent);
    engine::Routine SlideIn();
    engine::Routine SlideOut();
    engine::Routine FadeToBlack();

    float _letterboxPercent = 0.0f;
};
ENUM_NAMES(LetterboxHelper::LetterboxState, Off, In, On, Out)

}  // namespace holms
