/*
 * Decides whether the cinematic bars should show and animates them. Event handlers each store one
 * input (act, game state or block reasons) and call `Evaluate`, which compares the wanted result
 * with the current `state` and starts a slide only when the direction must change. The slides are
 * routines that move the shared `letterboxTime` and pass its fraction to `SetLetterboxPercent`.
 * Camera and loading screen events choose the camera that draws the bars' canvas. A separate
 * routine runs the fullscreen fade.
 */
#include "flow/levels/LetterboxHelper.h"

#include "camera/aspect/UICamera.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "flow/levels/ActManager.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "platform/ResolutionManager.h"

namespace holms
{
namespace
{
using State = GameStateManager::State;

// Used when no curve was set: alpha rises over the first third, has full keys at both ends of the
// middle third, then falls to 0.
engine::AnimationCurve DefaultFadeCurve()
{
    return engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.3333f, 1.0f),
                                   engine::Keyframe(0.667f, 1.0f), engine::Keyframe(1.0f, 0.0f)});
}

// Consulted only when no block reason already demands bars. Inside a level the act decides, so the
// bars leave once the intro act is over.
bool WantsLetterboxInState(State state, Act act)
{
    switch (state)
    {
        case State::Menu_Start:
        case State::Snapshot:
        case State::Map:
            return false;
        case State::Holm:
            return act == Act::LevelIntro;
        case State::Loading:
        case State::Constellation:
        case State::Cine_Intro:
        case State::Cine_Outro:
        case State::Initial_Load:
            return true;
    }
    return false;
}
}  // namespace

void LetterboxHelper::Awake()
{
    SingletonBehaviour<LetterboxHelper>::Awake();
    // An empty curve has no alpha to give, so the default is put in before any fade can run.
    if (fadeCurve.GetLength() == 0)
        fadeCurve = DefaultFadeCurve();
    ActManager::OnActChanged.Add(this, &LetterboxHelper::OnActChanged);
    GameStateManager::OnStateChanged.Add(this, &LetterboxHelper::OnGameStateChanged);
    InputManager::OnBlockingChanged.Add(this, &LetterboxHelper::OnBlockingChanged);
    GameCamera::OnGameCameraAdded.Add(this, &LetterboxHelper::OnGameCameraAdded);
    GameLoadingScreen::OnGameLoadingScreenShown.Add(this, &LetterboxHelper::OnGameLoadingScreenShown);
    ResolutionManager::OnResolutionChanged.Add(this, &LetterboxHelper::OnResolutionChanged);
}

// The events are static and outlive this object, so each subscription made in `Awake` needs its
// matching removal here.
void LetterboxHelper::OnDestroy()
{
    ActManager::OnActChanged.Remove(this, &LetterboxHelper::OnActChanged);
    GameStateManager::OnStateChanged.Remove(this, &LetterboxHelper::OnGameStateChanged);
    InputManager::OnBlockingChanged.Remove(this, &LetterboxHelper::OnBlockingChanged);
    GameCamera::OnGameCameraAdded.Remove(this, &LetterboxHelper::OnGameCameraAdded);
    GameLoadingScreen::OnGameLoadingScreenShown.Remove(this, &LetterboxHelper::OnGameLoadingScreenShown);
    ResolutionManager::OnResolutionChanged.Remove(this, &LetterboxHelper::OnResolutionChanged);
    SingletonBehaviour<LetterboxHelper>::OnDestroy();
}

bool LetterboxHelper::WantsLetterbox(InputManager::BlockReason reason, State state, Act act)
{
    // Masks out the reasons that do not count; one remaining bit is enough. 65552 is 65536 + 16,
    // so a reason of 16 leaves 0 and the game state decides, while 17 leaves 1 and brings the bars
    // in.
    if ((static_cast<int32_t>(reason) & ~DONT_LETTERBOX) != 0)
        return true;
    return WantsLetterboxInState(state, act);
}

void LetterboxHelper::OnActChanged(Act act)
{
    _act = act;
    Evaluate();
}

void LetterboxHelper::OnGameStateChanged(State newState)
{
    _gameState = newState;
    Evaluate();
}

void LetterboxHelper::OnBlockingChanged(InputManager::BlockReason reason)
{
    _blockReason = reason;
    Evaluate();
}

void LetterboxHelper::Evaluate()
{
    // The new state is set before the slide starts: a slide of no duration ends inside the call and
    // leaves the resting state behind.
    if (WantsLetterbox(_blockReason, _gameState, _act))
    {
        // Bars already on or sliding in are left alone, so repeated events do not restart the
        // slide.
        if (state == LetterboxState::Off || state == LetterboxState::Out)
        {
            // The old slide must stop first, or two routines would move `letterboxTime` in
            // opposite directions.
            EndLerp();
            state = LetterboxState::In;
            TurnOn();
        }
        return;
    }
    if (state == LetterboxState::On || state == LetterboxState::In)
    {
        EndLerp();
        state = LetterboxState::Out;
        TurnOff();
    }
}

// Neither stops a running slide nor sets `state`; `Evaluate` does both before calling this.
void LetterboxHelper::TurnOn()
{
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    lerpRoutine = StartRoutine(SlideIn());
}

void LetterboxHelper::TurnOff()
{
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    lerpRoutine = StartRoutine(SlideOut());
}

void LetterboxHelper::EndLerp()
{
    if (lerpRoutine)
        StopRoutine(lerpRoutine);
    lerpRoutine = {};
}

engine::Routine LetterboxHelper::SlideIn()
{
    // Continues from the current `letterboxTime`: with a duration of 0.333, a slide resumed at 0.1
    // starts about 30% out. The duration test also keeps a zero from reaching the division.
    while (letterboxDuration > 0.0f && letterboxTime < letterboxDuration)
    {
        letterboxTime += engine::Time::GetDeltaTime();
        SetLetterboxPercent(engine::Mathf::Clamp01(letterboxTime / letterboxDuration));
        co_await engine::NextFrame{};
    }
    // Kept at the full extension, so a later slide out takes the whole duration and no more.
    letterboxTime = engine::Mathf::Max(0.0f, letterboxDuration);
    SetLetterboxPercent(1.0f);
    state = LetterboxState::On;
    lerpRoutine = {};
}

engine::Routine LetterboxHelper::SlideOut()
{
    bool first = true;
    // The first pass tests the duration, not the time, which guards the division below; later
    // passes run until the extension time is used up.
    while (first ? letterboxDuration > 0.0f : letterboxTime > 0.0f)
    {
        first = false;
        letterboxTime -= engine::Time::GetDeltaTime();
        SetLetterboxPercent(engine::Mathf::Clamp01(letterboxTime / letterboxDuration));
        co_await engine::NextFrame{};
    }
    letterboxTime = 0.0f;
    SetLetterboxPercent(0.0f);
    state = LetterboxState::Off;
    lerpRoutine = {};
}

void LetterboxHelper::SetLetterboxPercent(float percent)
{
    _letterboxPercent = engine::Mathf::Clamp01(percent);
    // A square screen takes the portrait height. At full extension in landscape the top bar's
    // lower edge is at 1 - 0.05 = 0.95 and the bottom bar's upper edge at 0.05.
    const float height = engine::Screen::GetWidth() > engine::Screen::GetHeight()
                             ? LETTERBOX_HEIGHT_PERCENTAGE
                             : PORTRAIT_LETTERBOX_HEIGHT_PERCENTAGE;
    if (engine::RectTransform* top = topBar.Get())
        top->anchorMin = engine::Vector2(0.0f, 1.0f - _letterboxPercent * height);
    if (engine::RectTransform* bottom = bottomBar.Get())
        bottom->anchorMax = engine::Vector2(1.0f, _letterboxPercent * height);
}

void LetterboxHelper::OnResolutionChanged()
{
    // The height fraction depends on the orientation, so the current extension is applied again.
    // With the bars off it is zero in either orientation.
    if (state != LetterboxState::Off)
        SetLetterboxPercent(_letterboxPercent);
}

void LetterboxHelper::OnGameCameraAdded(GameCamera* rig)
{
    engine::Canvas* canvas = letterboxCanvas.Get();
    // An overlay canvas is drawn without a camera, so there is nothing to assign.
    if (!rig || !canvas || canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceOverlay)
        return;
    if (const UICamera* uiCamera = rig->GetComponentInChildren<UICamera>(true))
        canvas->worldCamera = uiCamera->Camera();
}

void LetterboxHelper::OnGameLoadingScreenShown(GameLoadingScreen* screen)
{
    engine::Canvas* canvas = letterboxCanvas.Get();
    if (!screen || !canvas)
        return;
    if (engine::Camera* loading = screen->loadingCamera.Get())
        canvas->worldCamera = loading;
}

float LetterboxHelper::DoDemoFadeToBlack()
{
    if (!DEMO_fullscreenFadeOut)
        return 0.0f;
    // The handle is not kept, so `EndLerp` does not stop this fade. With the default values the
    // returned 1 second falls between the curve's two full keys, at about 0.67 and 1.33 seconds.
    StartRoutine(FadeToBlack());
    return fadeInDuration;
}

engine::Routine LetterboxHelper::FadeToBlack()
{
    // Used without a null test because `DoDemoFadeToBlack` has just checked it. After each wait
    // the group is fetched again, since it may be gone by then.
    engine::CanvasGroup* group = DEMO_fullscreenFadeOut.Get();
    group->GetGameObject()->SetActive(true);
    group->alpha = 0.0f;
    float t = 0.0f;
    while (t < fadeTotalDuration)
    {
        if (engine::CanvasGroup* live = DEMO_fullscreenFadeOut.Get())
            live->alpha = fadeCurve.Evaluate(t / fadeTotalDuration);
        t += engine::Time::GetDeltaTime();
        co_await engine::NextFrame{};
    }
    if (engine::CanvasGroup* live = DEMO_fullscreenFadeOut.Get())
    {
        // The fade clears itself at the end, so a caller that needs the screen to stay black must
        // act before `fadeTotalDuration` has passed.
        live->alpha = 0.0f;
        live->GetGameObject()->SetActive(false);
    }
}

}  // namespace holms
