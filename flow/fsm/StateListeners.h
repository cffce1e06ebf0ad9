#pragma once

#include "engine/event/Subscription.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "flow/GameStateManager.h"

// State-machine listeners of the game's state, loading, pause and glitch time.

namespace holms
{
/// Sends `onStateChange` when the game is in `state`, on entry and, with `everyFrame`, on every change
/// into it. Finishes after entry unless `everyFrame`.
class OnGameStateChanged : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("state", state);
        v("everyFrame", everyFrame);
        v("onStateChange", onStateChange);
    }

    GameStateManager::State state = GameStateManager::State::Holm;
    bool everyFrame = false;
    engine::FsmEvent onStateChange;

private:
    engine::Subscription listening;
};

/// Sends `onLoadSceneStarted` on each load start. Never finishes.
class OnLoadLevelStarted : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("onLoadSceneStarted", onLoadSceneStarted);
    }

    engine::FsmEvent onLoadSceneStarted;

private:
    engine::Subscription listening;
};

/// With `everyFrame`, sends `onPaused` / `onUnpaused` on each pause and resume; without, sends the one
/// that matches now and finishes.
class OnGamePaused : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("everyFrame", everyFrame);
        v("onPaused", onPaused);
        v("onUnpaused", onUnpaused);
    }

    bool everyFrame = false;
    engine::FsmEvent onPaused;
    engine::FsmEvent onUnpaused;

private:
    engine::Subscription paused;
    engine::Subscription unpaused;
};

/// Sends `onEnterGlitchTime` / `onExitedGlitchTime` as glitch time starts and ends (and, with
/// `checkOnEnter`, the one that matches on entry). Never finishes.
class OnGlitchTimeChange : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("onEnterGlitchTime", onEnterGlitchTime);
        v("onExitedGlitchTime", onExitedGlitchTime);
        v("checkOnEnter", checkOnEnter);
    }

    engine::FsmEvent onEnterGlitchTime;
    engine::FsmEvent onExitedGlitchTime;
    bool checkOnEnter = false;

private:
    engine::Subscription entered;
    engine::Subscription exited;
};

}  // namespace holms
