/*
 * Drives the pause menu in a running level: opening, closing, exit, panels and the parts that
 * react to a pause. The level, its buttons and the list of heard pause events come from the base
 * fixture. The menu is opened by a tapped pad button, by OnGlobalActionButton or by a direct Show;
 * Continue is ignored for a short guard time and closes the menu a frame later, while Hide closes
 * it at once. Scene requests are recognised by error entries in the log, so the log is cleared
 * before looking for the next request.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/shots/CustomCameraShotData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/Outro.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/PauseCameraController.h"
#include "flow/menus/PauseLayerToggle.h"
#include "flow/menus/PauseMenuCountDown.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/panels/PauseMenuTestLevel.h"
#include "ui/options/CheatPanel.h"

using engine::LogLevel;
using engine::PadElement;
using engine::test::LogCapture;
using holms::GameStateManager;
using holms::PauseMenu;
using Interaction = holms::InputManager::Interaction;
using Names = std::vector<std::string>;

namespace
{
using uitest::kOverworldRequested;
using uitest::kStartRequested;

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class PauseMenuTest : public uitest::PauseMenuLevelTest
{
};
}  // namespace

TEST_F(PauseMenuTest, MenuPausesBlocksInputAndContinueResumesAfterTheGuardTime)
{
    StartPausableLevel();
    EXPECT_FALSE(menu->GetGameObject()->GetActiveSelf()) << "closed at start";
    EXPECT_EQ(PauseWeight(), 0.0f);

    Tap(PadElement::Start);
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_TRUE(menu->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(GameStateManager::IsPaused());
    EXPECT_EQ(PauseWeight(), 1.0f);
    EXPECT_TRUE(director->SnapNextCamera());
    EXPECT_EQ(menu->canvas->alpha, 1.0f);
    EXPECT_TRUE(menu->canvas->interactable);
    EXPECT_EQ(menu->GetCurrentScreen(), mainMenu);
    EXPECT_EQ(heard, Names{"paused"});

    // While the menu shows the input manager offers only cancel, so the menu button cannot shut it.
    Tap(PadElement::Start);
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_EQ(heard, Names{"paused"});

    // Two frames of 0.02 s have passed: too soon for Continue.
    continueButton->Press();
    Step(2, 0.02);
    EXPECT_TRUE(menu->IsShowing()) << "a press within 0.1 s is ignored";

    // Brings the time since opening to at least 0.24 s, well past the 0.1 s guard, so the second
    // press counts.
    Step(10, 0.02);
    continueButton->Press();
    EXPECT_TRUE(menu->IsShowing()) << "closes one frame later";
    Step(1, 0.02);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(menu->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(GameStateManager::IsPaused());
    EXPECT_EQ(PauseWeight(), 0.0f);
    EXPECT_EQ(menu->canvas->alpha, 0.0f);
    // A canvas with zero alpha could still catch the pointer, so closing also turns its raycast
    // blocking off.
    EXPECT_FALSE(menu->canvas->blocksRaycasts);
    EXPECT_EQ(heard, (Names{"paused", "unpaused"}));

    Tap(PadElement::Start);
    EXPECT_TRUE(menu->IsShowing()) << "opens again once input is free";
}

TEST_F(PauseMenuTest, OnlyPausableStatesOpenTheMenu)
{
    StartPausableLevel();
    struct Case
    {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the fixture's Holm is
        // handed in as an argument.
        void (*enter)(holms::HolmData*);
        bool opens;
    };
    // The cases share one level and run in order with no reset between them, so each event also
    // has to lead out of the state before it: the Holm load, for example, follows the outro.
    const Case cases[] = {
        {"start menu", [](holms::HolmData*) { holms::IntroStartMenu::OnEnableStartMenu.Raise(); }, false},
        {"loading", [](holms::HolmData*) { holms::GameLoadingScreen::OnLoadSceneStarted.Raise(); }, false},
        {"intro", [](holms::HolmData*) { holms::IntroStartMenu::OnStartIntroCinematic.Raise(); }, false},
        {"outro", [](holms::HolmData*) { holms::Outro::OnOutroStarted.Raise(holms::Outro::OutroType::Map); },
         false},
        {"holm",
         [](holms::HolmData* holm) {
             holms::HolmConstellation::OnLoadedNewHolm.Raise(holm,
                                                             holms::HolmConstellation::LoadState::Direct);
         },
         true},
        {"constellation",
         [](holms::HolmData* holm) { holms::HolmConstellation::OnBeganConstellationTransition.Raise(holm); },
         true},
        {"map", [](holms::HolmData*) { holms::GameLevelsInputController::OnEnteredWorldMap.Raise(); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.enter(holm);
        EXPECT_EQ(PauseMenu::CanPauseInGameState(), c.opens);
        // The menu takes one action per frame, so each case needs a fresh frame after the one
        // before.
        Step(1, 0.02);
        EXPECT_EQ(menu->OnGlobalActionButton(Interaction::MENU), c.opens);
        EXPECT_EQ(menu->IsShowing(), c.opens);
        // The next case must begin with a closed menu, or its IsShowing check would see this
        // one's.
        if (menu->IsShowing())
            menu->Hide();
    }
}

TEST_F(PauseMenuTest, ShareOpensOnThePhotoPanelAndOneActionPerFrame)
{
    StartPausableLevel();
    EXPECT_TRUE(menu->OnGlobalActionButton(Interaction::SHARE));
    EXPECT_FALSE(menu->OnGlobalActionButton(Interaction::MENU)) << "a second action in the same frame";
    Step(20, 0.02);
    EXPECT_EQ(menu->GetCurrentScreen(), shareMenu);
    EXPECT_FALSE(menu->OnGlobalActionButton(Interaction::SHARE)) << "share while open is not handled";
    EXPECT_FALSE(menu->OnGlobalActionButton(Interaction::INTERACT));
    menu->Hide();
    Step(1, 0.02);
    EXPECT_FALSE(menu->OnGlobalActionButton(Interaction::SUBMIT));
    // The menu action opens on the main panel, so the photo panel of the last opening is not
    // remembered.
    EXPECT_TRUE(menu->OnGlobalActionButton(Interaction::MENU));
    EXPECT_EQ(menu->GetCurrentScreen(), mainMenu);
}

TEST_F(PauseMenuTest, CancelClosesOnAndroidOnlyElseTheUICancelPressesContinue)
{
    StartPausableLevel();
    Tap(PadElement::Start);
    ASSERT_TRUE(menu->IsShowing());
    Tap(PadElement::B);
    Step(1, 0.02);
    EXPECT_FALSE(menu->IsShowing()) << "Android's back closes the menu at the runner's next turn";
    EXPECT_FALSE(Blocked());

    // Up to here the platform was Android. From now on the menu leaves the cancel action
    // unhandled, and closing depends on the UI's own cancel event.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Tap(PadElement::Start);
    ASSERT_TRUE(menu->IsShowing());
    Tap(PadElement::B);
    Step(1, 0.02);
    EXPECT_TRUE(menu->IsShowing()) << "not handled off Android";

    // The main panel has faded in by now (0.33 s); the UI's cancel on one of the menu's objects.
    Step(20, 0.02);
    ASSERT_TRUE(mainMenu->IsShowing());
    engine::GameObject* systemObject = engine::GameObject::Create("EventSystem");
    systemObject->AddComponent<engine::EventSystem>();
    auto* module = systemObject->AddComponent<engine::StandaloneInputModule>();
    // Options is selected, not Continue, so the closing below shows that cancel presses Continue
    // from another button too.
    engine::EventSystem::current()->SetSelectedGameObject(optionsButton->GetGameObject());
    EXPECT_TRUE(module->SendCancel());
    Step(1, 0.02);
    EXPECT_FALSE(menu->IsShowing()) << "cancel pressed Continue";
}

TEST_F(PauseMenuTest, AndroidsBackOnTheMainPanelResumesTheGameOnce)
{
    // On Android the back button is both the menu's cancel action and the UI's cancel, which presses
    // Continue: the two closings make one.
    StartPausableLevel();
    engine::GameObject* systemObject = engine::GameObject::Create("EventSystem");
    systemObject->AddComponent<engine::EventSystem>();
    auto* module = systemObject->AddComponent<engine::StandaloneInputModule>();
    Tap(PadElement::Start);
    Step(20, 0.02);
    ASSERT_TRUE(mainMenu->IsShowing());
    engine::EventSystem::current()->SetSelectedGameObject(continueButton->GetGameObject());
    Tap(PadElement::B);
    // No Step separates this from the tap, so the second request to close can arrive before the
    // first has been carried out.
    EXPECT_TRUE(module->SendCancel());
    // Three frames leave room for both closings; a second resume would add another entry to the
    // heard events.
    Step(3, 0.02);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(heard, (Names{"paused", "unpaused"}));
}

TEST_F(PauseMenuTest, ExitButtonIsHiddenInAnIncompleteHolmThatForbidsLeaving)
{
    holms::HolmData* locked = nullptr;
    StartPausableLevel();
    locked = holm;
    locked->holmId = holms::HolmID::S01G1_MovingIn_LanternIsland;
    locked->dontAllowExitingIfIncomplete = true;
    EXPECT_FALSE(PauseMenu::AllowExiting());
    menu->Show(nullptr);
    EXPECT_FALSE(exitButton->GetGameObject()->GetActiveSelf());
    menu->Hide();

    locked->dontAllowExitingIfIncomplete = false;
    // The button's visibility is decided when the menu is shown, so the changed flag needs a new
    // Show to take effect.
    menu->Show(nullptr);
    EXPECT_TRUE(exitButton->GetGameObject()->GetActiveSelf());
}

TEST_F(PauseMenuTest, ExitAsksForConfirmationThenLoadsTheOverworldOrFromTheMapTheStart)
{
    StartPausableLevel();
    auto* countDown = menu->GetGameObject()->AddComponent<holms::PauseMenuCountDown>();
    countDown->pauseMenu = menu;
    menu->countDown = countDown;
    Tap(PadElement::Start);

    LogCapture log;
    // The guard time on Continue does not hold for Exit. Both presses come without a frame in
    // between: the first moves the state to Confirm, the second requests the scene.
    exitButton->Press();
    EXPECT_EQ(countDown->state(), holms::PauseMenuCountDown::State::Confirm);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the first press only asks";
    exitButton->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Error, kOverworldRequested)) << log.Describe();
    EXPECT_TRUE(menu->IsShowing()) << "exit leaves the menu to the scene load";
    EXPECT_TRUE(Blocked());

    // Exit left the menu open, so the test closes it itself. Reopening drops the earlier
    // confirmation, and two presses are needed again.
    menu->Hide();
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    Step(1, 0.02);
    menu->Show(nullptr);
    Step(1, 0.02);
    log.Clear();
    exitButton->Press();
    exitButton->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Error, kStartRequested)) << log.Describe();
}

TEST_F(PauseMenuTest, OptionsShowsTheOptionsPanel)
{
    StartPausableLevel();
    Tap(PadElement::Start);
    optionsButton->Press();
    Step(20, 0.02);
    EXPECT_EQ(menu->GetCurrentScreen(), optionsMenu);
    EXPECT_FALSE(mainMenu->IsShowing());
}

TEST_F(PauseMenuTest, LayerToggleFollowsThePauseAfterItsDelays)
{
    StartPausableLevel();
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<holms::PauseLayerToggle>();
    toggle->objects = {rock};
    toggle->normalLayer = 0;
    toggle->pausedLayer = 5;
    // One frame for the toggle to start up before the pause is raised.
    Step(1, 0.02);

    menu->Show(nullptr);
    EXPECT_EQ(rock->GetLayer(), 5) << "no pause delay";
    // Even with no delay set, the resume waits for the next frame, so the layer is still 5 right
    // after Hide.
    menu->Hide();
    EXPECT_EQ(rock->GetLayer(), 5);
    Step(1, 0.02);
    EXPECT_EQ(rock->GetLayer(), 0) << "one frame after the resume";
}

TEST_F(PauseMenuTest, CheatPanelIsHiddenWheneverItsParentShows)
{
    StartPausableLevel();
    engine::GameObject* cheats = engine::GameObject::Create("Cheats", mainMenu->GetTransform());
    // The panel component sits on its own object and not on the canvas it hides, so switching the
    // canvas object off leaves the component's object active.
    auto* panel = engine::GameObject::Create("CheatPanel")->AddComponent<holms::CheatPanel>();
    panel->canvas = cheats->AddComponent<engine::CanvasGroup>();
    panel->parentCanvas = mainMenu;
    Step(1, 0.02);
    menu->Show(nullptr);
    EXPECT_FALSE(cheats->GetActiveSelf());
}

TEST_F(PauseMenuTest, PausingSnapsToTheHolmsPauseShot)
{
    StartPausableLevel();
    auto* settings = engine::Resources::CreateInstance<holms::CameraControllerSettings>();
    settings->cameraSettings.cameraFieldOfView = 70.0f;
    engine::GameObject* pivot = engine::GameObject::Create("PausePivot");
    auto* pauseCamera = pivot->AddComponent<holms::PauseCameraController>();
    auto* shot = engine::GameObject::Create("PauseShot", pivot->GetTransform())
                     ->AddComponent<holms::CustomCameraShotData>();
    shot->_priority = holms::CameraPriorityLayer::Pause;
    // Full weight for the shot itself, so what it contributes depends on its layer: nothing before
    // the pause, when a field of view of 30 is read, and all of it afterwards, when 70 is read.
    shot->weight = 1.0f;
    pauseCamera->cameraShot = shot;
    holm->pauseCameraData.useSpecificCameraData = settings;
    holm->pauseCameraData.rotationOffset = 30.0f;
    Step(1, 0.02);
    // The shot was created after the level started, so the director has to gather its providers
    // again to see it.
    director->RefreshShotProviders();
    // Changed after the frame that applied 30, so a yaw of 60 can only come from applying the data
    // again on the pause.
    holm->pauseCameraData.rotationOffset = 60.0f;
    EXPECT_FLOAT_EQ(director->GetActiveCameraShot().cameraSettings().cameraFieldOfView, 30.0f)
        << "layer at 0";

    Tap(PadElement::Start);
    EXPECT_NEAR(pivot->GetTransform()->GetLocalEulerAngles().y, 60.0f, 1e-3f) << "placed again on the pause";
    const holms::CameraShot::SnapShot paused = director->GetActiveCameraShot();
    EXPECT_FLOAT_EQ(paused.cameraSettings().cameraFieldOfView, 70.0f);
    EXPECT_EQ(paused.cameraSettings().axesDampSeconds, 0.0f) << "snapped";
}
