/*
 * Checks the pause menu's countdown: idling opens the menu, the time then runs down from 30
 * seconds, and at zero the start scene is requested. The fixture sets the idle times, starts a
 * pausable level, then links a countdown, its label and the menu. Tests advance time with Step,
 * given frames and seconds per frame, and read the outcome from the countdown's state, the label's
 * key or the log, where scene requests appear as errors. They also cover what holds the idle pause
 * back, such as the map or the debug switch.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/MemorySequenceData.h"
#include "flow/map/GameLevelsInputController.h"
#include "flow/menus/DebugOptions.h"
#include "flow/menus/PauseMenuCountDown.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/panels/PauseMenuTestLevel.h"
#include "ui/localisation/LocalisedUIText.h"

using engine::LogLevel;
using engine::PadElement;
using engine::test::LogCapture;
using holms::InputManager;
using holms::PauseMenuCountDown;
using CountState = holms::PauseMenuCountDown::State;

namespace
{
using uitest::kOverworldRequested;
using uitest::kStartRequested;

class PauseMenuCountDownTest : public uitest::PauseMenuLevelTest
{
protected:
    /// The level in a Holm with the countdown on the menu; `idleSeconds` above 0 asks for the idle pause.
    void StartWithCountDown(float idleSeconds)
    {
        if (idleSeconds > 0.0f)
        {
            settings->noInteractionTimeOutForPause = 1.0f;
            // This value sets the idle time the tests observe: with 2 here and 1 above, the menu
            // opens after 2 seconds.
            settings->noInteractionTimeOutForMobile = idleSeconds;
        }
        StartPausableLevel();
        engine::GameObject* object = engine::GameObject::Create("CountDown");
        countDown = object->AddComponent<PauseMenuCountDown>();
        countDown->pauseMenu = menu;
        label = engine::GameObject::Create("Label", mainMenu->GetTransform())
                    ->AddComponent<holms::LocalisedUIText>();
        countDown->restartText = label;
        countDown->countdownFormat = holms::LocalisedString("COUNTDOWN");
        countDown->exitHolm = holms::LocalisedString("EXIT_HOLM");
        countDown->exitFromMap = holms::LocalisedString("EXIT_MAP");
        countDown->restartConfirm = holms::LocalisedString("CONFIRM");
        menu->countDown = countDown;
        Step(1, 0.02);
    }

    std::string Key() const { return label->localisedString().Key(); }
    std::string Seconds() const { return label->formatParamaters().Apply("{0:F1}"); }

    PauseMenuCountDown* countDown = nullptr;
    holms::LocalisedUIText* label = nullptr;
};
}  // namespace

TEST_F(PauseMenuCountDownTest, IdleInAHolmOpensTheMenuAndCountsDownToTheStartScene)
{
    StartWithCountDown(2.0f);
    int idleFrames = 0;
    // The cap of 500 frames is 10 seconds, so a menu that never opens fails the assertion below
    // instead of looping forever.
    while (!menu->IsShowing() && idleFrames < 500)
    {
        Step(1, 0.02);
        ++idleFrames;
    }
    ASSERT_TRUE(menu->IsShowing());
    EXPECT_NEAR(idleFrames * 0.02, 2.0, 0.041);
    EXPECT_EQ(countDown->state(), CountState::Counting);
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(holms::GameStateManager::IsPaused());

    Step(50, 0.02);
    EXPECT_EQ(Key(), "COUNTDOWN");
    EXPECT_NEAR(countDown->timer, 29.0f, 0.021f);
    EXPECT_EQ(Seconds(), engine::Format("{0:F1}", countDown->timer));

    LogCapture log;
    // Starts at 50 because those frames have already taken 1 second off the timer; the full 30
    // seconds are 1500 frames.
    int countedFrames = 50;
    while (!log.Contains(LogLevel::Error, kStartRequested) && countedFrames < 2000)
    {
        Step(1, 0.02);
        ++countedFrames;
    }
    EXPECT_NEAR(countedFrames * 0.02, 30.0, 0.041) << log.Describe();
    EXPECT_TRUE(menu->IsShowing()) << "the menu stays open for the load";
    // Emptied so that the next match can only come from a new request.
    log.Clear();
    Step(1, 0.02);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kStartRequested)) << "asked again while the time is out";
    EXPECT_LT(countDown->timer, 0.0f);
    EXPECT_EQ(Seconds(), "0.0") << "the label stops at zero while the start scene loads";
}

TEST_F(PauseMenuCountDownTest, ClosingTheMenuStopsTheCountdownAndReopeningShowsTheExitLabel)
{
    StartWithCountDown(1.0f);
    Step(60, 0.02);
    ASSERT_EQ(countDown->state(), CountState::Counting);
    // The menu opened about 50 frames in; this extra 0.4 s puts the press well past the time in
    // which Continue is ignored.
    Step(20, 0.02);
    continueButton->Press();
    Step(2, 0.02);
    EXPECT_FALSE(menu->IsShowing());
    EXPECT_EQ(countDown->state(), CountState::Normal);
    // Closing puts the full time back, so the next countdown does not resume from what was left.
    EXPECT_FLOAT_EQ(countDown->timer, 30.0f);
    EXPECT_EQ(Key(), "EXIT_HOLM");
}

TEST_F(PauseMenuCountDownTest, ExitOnceAsksAndReopeningForgetsTheQuestion)
{
    StartWithCountDown(0.0f);
    Tap(PadElement::Start);
    EXPECT_EQ(Key(), "EXIT_HOLM");
    exitButton->Press();
    Step(1, 0.02);
    EXPECT_EQ(Key(), "CONFIRM");
    menu->Hide();
    menu->Show(nullptr);
    Step(1, 0.02);
    EXPECT_EQ(countDown->state(), CountState::Normal);
    EXPECT_EQ(Key(), "EXIT_HOLM");

    menu->Hide();
    // Raised while the menu is closed; the next opening picks the label from the new game state.
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    menu->Show(nullptr);
    Step(1, 0.02);
    EXPECT_EQ(Key(), "EXIT_MAP");
}

TEST_F(PauseMenuCountDownTest, ExitWhileCountingLeavesAtOnce)
{
    StartWithCountDown(1.0f);
    Step(60, 0.02);
    ASSERT_EQ(countDown->state(), CountState::Counting);
    LogCapture log;
    // One press is enough while counting, with no confirmation. The level is in a Holm, so the
    // overworld is requested and not the start scene.
    exitButton->Press();
    EXPECT_TRUE(log.Contains(LogLevel::Error, kOverworldRequested)) << log.Describe();
}

TEST_F(PauseMenuCountDownTest, IdleOnTheMapNeverPauses)
{
    StartWithCountDown(1.0f);
    holms::GameLevelsInputController::OnEnteredWorldMap.Raise();
    Step(200, 0.02);
    EXPECT_FALSE(menu->IsShowing());
}

TEST_F(PauseMenuCountDownTest, WithoutTheGlobalSettingNothingArmsTheIdlePause)
{
    StartWithCountDown(0.0f);
    EXPECT_FALSE(InputManager::inactionCallback);
    holms::DebugOptions::Current().DemoTimeoutEnabled(true);
    EXPECT_FALSE(InputManager::inactionCallback) << "the debug switch is refused";
    Step(200, 0.02);
    EXPECT_FALSE(menu->IsShowing());
}

TEST_F(PauseMenuCountDownTest, DebugSwitchDisarmsAndRearmsTheIdlePause)
{
    StartWithCountDown(1.0f);
    EXPECT_TRUE(InputManager::inactionCallback);
    EXPECT_FLOAT_EQ(InputManager::inactionDuration, 1.0f);
    holms::DebugOptions::Current().DemoTimeoutEnabled(false);
    EXPECT_FALSE(InputManager::inactionCallback);
    Step(100, 0.02);
    EXPECT_FALSE(menu->IsShowing());
    holms::DebugOptions::Current().DemoTimeoutEnabled(true);
    // 55 frames are 1.1 s, enough for a whole idle second counted from the rearming.
    Step(55, 0.02);
    EXPECT_TRUE(menu->IsShowing());
}

TEST_F(PauseMenuCountDownTest, TheEditorCountsTenMinutes)
{
    StartWithCountDown(0.0f);
    EXPECT_FLOAT_EQ(countDown->CountdownTime(), 30.0f);
    // The length is worked out when asked for, so the same countdown answers 600 seconds once the
    // editor flag is set.
    engine::Application::SetIsEditor(true);
    EXPECT_FLOAT_EQ(countDown->CountdownTime(), 600.0f);
}

TEST_F(PauseMenuCountDownTest, IdleInASnapshotPausesOnlyWithTheResetCountdown)
{
    StartWithCountDown(1.0f);
    auto* memory = engine::Resources::CreateInstance<holms::MemorySequenceData>();
    holms::HolmData* snapshot = engine::Resources::CreateInstance<holms::HolmData>();
    // Snapshot and memory point at each other. The assertion after the load event makes sure the
    // game really is in the Snapshot state before any idle time is tested.
    snapshot->_memory = memory;
    memory->snapshot = snapshot;
    auto* build = engine::Resources::CreateInstance<holms::DemoBuildData>();
    build->DoResetCountdown = false;
    build->Init();
    holms::HolmConstellation::OnLoadedNewHolm.Raise(snapshot, holms::HolmConstellation::LoadState::Direct);
    ASSERT_EQ(holms::GameStateManager::state(), holms::GameStateManager::State::Snapshot);
    Step(200, 0.02);
    EXPECT_FALSE(menu->IsShowing());

    // Changed on the same object without a second Init, so the flag has to be read while the game
    // runs and not fixed at set-up.
    build->DoResetCountdown = true;
    Step(55, 0.02);
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_EQ(countDown->state(), CountState::Counting);
}
