/*
 * Checks the components that start a scene load after a delay, from a button or from an animation,
 * by looking at what they ask of the loading screen. The request is read from the static
 * GameLoadingScreen::scenesToLoad, which reads as "idle" when no load is pending. RunLoad then
 * steps frames until that load has finished, so the next stage starts idle again. A host object
 * used across a load is marked DontDestroyOnLoad, as its scene may be replaced under it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/LoadHolmButton.h"
#include "flow/scenes/LoadLevelFromAnimation.h"
#include "flow/scenes/LoadToHolm.h"
#include "flow/scenes/LoadToOverworldMap.h"
#include "flow/scenes/LoadToScene.h"
#include "input/InputManager.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using holms::GameLoadingScreen;

namespace
{
class LoaderComponentsTest : public LoadingTestWorld
{
protected:
    // Takes the last entry of the pending list, so the list must not be empty whenever it is set.
    static std::string FirstRequested()
    {
        return GameLoadingScreen::scenesToLoad ? GameLoadingScreen::scenesToLoad->back().sceneName : "idle";
    }
};
}  // namespace

TEST_F(LoaderComponentsTest, DelayedLoadersAskAfterTheirDelayInScaledTime)
{
    engine::GameObject* host = engine::GameObject::Create("Loader");
    engine::Object::DontDestroyOnLoad(host);
    auto* toHolm = host->AddComponent<holms::LoadToHolm>();
    // Kept disabled while its fields are written, so that the enabling below starts with the delay
    // and the level both in place.
    toHolm->SetEnabled(false);
    toHolm->delay = 0.5f;
    toHolm->holmData = catalogue->c;
    toHolm->SetEnabled(true);
    // A delay of 0.5 s is 30 frames at 60 frames a second: nothing may happen after 29, and the
    // request must be there after 31.
    Step(29);
    EXPECT_EQ(FirstRequested(), "idle");
    Step(2);
    EXPECT_EQ(FirstRequested(), "Holm_C");
    RunLoad();

    // Disabled before its delay is up, it asks for nothing.
    toHolm->SetEnabled(false);
    toHolm->SetEnabled(true);
    // Ten frames are a third of the delay. The sixty after the disabling are twice the delay, so a
    // countdown that kept running would show.
    Step(10);
    toHolm->SetEnabled(false);
    Step(60);
    EXPECT_EQ(FirstRequested(), "idle");

    auto* toMap = host->AddComponent<holms::LoadToOverworldMap>();
    toMap->delay = 0.25f;
    // A delay of 0.25 s is 15 frames, which falls between the checks at 10 and 20.
    Step(10);
    EXPECT_EQ(FirstRequested(), "idle");
    Step(10);
    EXPECT_EQ(FirstRequested(), "Overworld");
    RunLoad();

    auto* toScene = host->AddComponent<holms::LoadToScene>();
    toScene->scene = catalogue->intro->sceneRef;
    Step(2);
    EXPECT_EQ(FirstRequested(), "Intro");
}

TEST_F(LoaderComponentsTest, ALevelButtonLoadsOnceByClickOrBySubmitWhileInteractable)
{
    engine::GameObject* host = engine::GameObject::Create("Menu");
    engine::Object::DontDestroyOnLoad(host);
    auto* button = host->AddComponent<engine::Button>();
    auto* loader = host->AddComponent<holms::LoadHolmButton>();
    loader->button = button;
    loader->loadHolm = catalogue->d;
    Step();
    // CANCEL must stay unhandled so that other listeners can have it, while SUBMIT counts as a
    // press of the button.
    EXPECT_FALSE(holms::InputManager::OnGlobalActionButton.RaiseUntilHandled(
        holms::InputManager::Interaction::CANCEL));
    EXPECT_TRUE(holms::InputManager::OnGlobalActionButton.RaiseUntilHandled(
        holms::InputManager::Interaction::SUBMIT));
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(FirstRequested(), "Holm_D");
    RunLoad();
    // Made interactable again so that the refusal below can only come from the loader having
    // loaded, not from the button's state.
    button->SetInteractable(true);
    EXPECT_FALSE(
        holms::InputManager::OnGlobalActionButton.RaiseUntilHandled(holms::InputManager::Interaction::SUBMIT))
        << "it has loaded already";
    button->onClick.Raise();
    EXPECT_EQ(FirstRequested(), "idle");

    // The earlier loader still shares this button but has already loaded, so the request below can
    // only come from this one.
    auto* first = host->AddComponent<holms::LoadHolmButton>();
    first->button = button;
    Step();
    button->onClick.Raise();
    EXPECT_EQ(FirstRequested(), "Holm_A") << "without a level it loads the first one";
}

TEST_F(LoaderComponentsTest, AnAnimationLoadsItsSceneAtOnceWithoutBundles)
{
    engine::GameObject* host = engine::GameObject::Create("Credits");
    auto* loader = host->AddComponent<holms::LoadLevelFromAnimation>();
    loader->sceneToLoad = catalogue->intro->sceneRef;
    loader->loadViaWhite = true;
    loader->preLoadBundleOnStart = true;
    // Lets the component start with preloading asked for, which must not count as loading yet.
    Step();
    EXPECT_FALSE(loader->isLoading);
    loader->DoLoadLevelFromAnimation();
    EXPECT_EQ(FirstRequested(), "Intro");
    EXPECT_TRUE(GameLoadingScreen::doSnapshotLoading);
}
