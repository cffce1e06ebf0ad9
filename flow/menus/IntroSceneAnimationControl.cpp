/*
 * Switches a list of behaviours on for the intro cinematic's game state and off for every other
 * state, by listening to the game-state event from waking until destruction.
 */
#include "flow/menus/IntroSceneAnimationControl.h"

namespace holms
{
void IntroSceneAnimationControl::Awake()
{
    GameStateManager::OnStateChanged.Add(this, &IntroSceneAnimationControl::OnStateChanged);
    subscribed = true;
    // The event reports only later changes, so the current state is applied by hand.
    OnStateChanged(GameStateManager::state());
}

void IntroSceneAnimationControl::OnDestroy()
{
    if (subscribed)
        GameStateManager::OnStateChanged.Remove(this, &IntroSceneAnimationControl::OnStateChanged);
    subscribed = false;
}

void IntroSceneAnimationControl::OnStateChanged(GameStateManager::State state)
{
    const bool inIntro = state == GameStateManager::State::Cine_Intro;
    for (const engine::Ref<engine::Behaviour>& behaviour : enableForIntro)
    {
        if (engine::Behaviour* live = behaviour.Get())
            live->SetEnabled(inIntro);
    }
}

}  // namespace holms
