/*
 * Follows the intro's start menu from the moment the intro pauses for it to the level or panel it
 * leads to. The hook shows the menu and halts the animator; once the menu has faded in, the start
 * button either lets the intro play on for a new game or opens the title menu for a save with
 * progress. The save must be set before OpenIntro, and ShowMenu has to come before any click that
 * should count. Most waits run in steps of 0.02 s, so a step count times 0.02 gives the seconds a
 * check stands for. The remaining tests cover skipping, the back button, key combos and missing
 * references.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/AndroidRuntime.h"
#include "engine/ui/Button.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "flow/scenes/LoadToHolm.h"
#include "tests/flow/menus/StartMenuWorld.h"
#include "tests/support/LogCapture.h"

using engine::PadElement;
using holms::GameLoadingScreen;
using holms::IntroStartMenu;
using State = holms::GameStateManager::State;
using Interaction = holms::InputManager::Interaction;

namespace
{
// Collects the menu's two announcements in one list, so a test checks their order as well as their
// number. An unchanged list shows that a click was ignored.
class IntroStartMenuTest : public StartMenuWorld
{
protected:
    void SetUp() override
    {
        StartMenuWorld::SetUp();
        // Both listeners are in place before a test opens the intro, so no announcement can be
        // missed.
        IntroStartMenu::OnEnableStartMenu.Add(owner(), [this] { heard.push_back("menu"); });
        IntroStartMenu::OnStartIntroCinematic.Add(owner(), [this] { heard.push_back("cinematic"); });
    }

    /// The skip hold has completed: the level loads and the intro closes.
    void ExpectSkipLoads(const std::string& level)
    {
        // Calls the handler directly with a finished hold, so these tests do not depend on the
        // hold's timing; the last test in the file goes through the pad.
        menu->OnSkipButton(nullptr, 1.0f);
        EXPECT_TRUE(GameLoadingScreen::IsLoading());
        RunLoad();
        Step();
        EXPECT_TRUE(IsOpen(level));
        EXPECT_FALSE(IsOpen("Intro"));
    }

    std::vector<std::string> heard;
};
}  // namespace

// The menu takes clicks a while after it is triggered. A press right after the trigger leaves the
// list unchanged, and 30 steps (0.6 s) are enough for the fade, after which the button is usable
// and selected.
TEST_F(IntroStartMenuTest, TheIntroHookShowsTheMenuWhichWaitsForItsFadeBeforeTakingClicks)
{
    OpenIntro();
    EXPECT_FALSE(menu->IsMenuShowing()) << "every panel hidden at start";
    EXPECT_FALSE(menu->canvas->canvas->interactable);

    hook->TriggerStartMenu();
    EXPECT_EQ(State(), State::Menu_Start);
    EXPECT_EQ(heard, std::vector<std::string>{"menu"});
    EXPECT_EQ(animator->GetSpeed(), 0.0f) << "the intro waits";
    EXPECT_FALSE(menu->CanClickButton());
    menu->startButton->Press();
    EXPECT_EQ(heard, std::vector<std::string>{"menu"}) << "no click is taken while the menu fades in";

    Step(30, 0.02);
    EXPECT_TRUE(menu->IsMenuShowing());
    EXPECT_TRUE(menu->CanClickButton());
    EXPECT_TRUE(menu->startButton->IsInteractable());
    EXPECT_EQ(Selected(), menu->startButton->GetGameObject());
}

// The pad's A reaches the start button through the selection the menu made. The state, the event
// and the animator change within that one tap, while the panel takes up to 0.6 s more to fade.
TEST_F(IntroStartMenuTest, AFreshSaveStartsANewGameFromThePadsSubmitAndTheIntroPlaysOn)
{
    OpenIntro();
    EXPECT_EQ(Label(), "START_NEW_GAME");
    ShowMenu();

    Tap(PadElement::A);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "cinematic"}));
    EXPECT_EQ(State(), State::Cine_Intro);
    EXPECT_FALSE(menu->CanClickButton());
    EXPECT_EQ(animator->GetSpeed(), 1.0f) << "the intro resumes";
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "the intro's own animation ends in the first level";

    // The panel is still fading out here, so the button could still be reached; the click has to
    // be refused by the menu's own state.
    Tap(PadElement::A);
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "cinematic"})) << "a second press starts nothing";
    Step(30, 0.02);
    EXPECT_FALSE(menu->IsMenuShowing());
    EXPECT_TRUE(menu->canvas->IsHiddenAndUninteractable());
}

// With no loader assigned, the catalogue decides, and its first level is Holm_A.
TEST_F(IntroStartMenuTest, SkippingTheIntroWithoutALoaderLoadsTheCataloguesFirstLevel)
{
    OpenIntro();
    ShowMenu();
    menu->startButton->Press();
    ExpectSkipLoads("Holm_A");
}

TEST_F(IntroStartMenuTest, SkippingTheIntroLoadsTheLoadersLevel)
{
    OpenIntro();
    // Switched off, as in the intro: enabled, a loader would load on its own.
    engine::GameObject* holder = engine::GameObject::Create("Loader", menu->GetTransform());
    holder->SetActive(false);
    // Added when its holder is already inactive; in the other order the component would be enabled
    // for a moment and could start its load.
    auto* loader = holder->AddComponent<holms::LoadToHolm>();
    // Level b differs from the catalogue's first one, so the result tells the loader's choice from
    // the fallback.
    loader->holmData = catalogue->b;
    menu->holmLoader = loader;
    ShowMenu();
    menu->startButton->Press();
    ExpectSkipLoads("Holm_B");
}

// Unlike a new game, this click leaves the state at Menu_Start and the animator at speed 0, and no
// "cinematic" is announced: the title menu opens over an intro that is still paused.
TEST_F(IntroStartMenuTest, ContinueWithProgressOpensTheTitleMenuAndTheIntroKeepsWaiting)
{
    UseSave(kSaveWithProgress);
    OpenIntro();
    EXPECT_EQ(Label(), "START_CONTINUE");
    ShowMenu();

    Tap(PadElement::A);
    EXPECT_EQ(heard, std::vector<std::string>{"menu"});
    EXPECT_EQ(State(), State::Menu_Start);
    EXPECT_EQ(animator->GetSpeed(), 0.0f);
    Step(30, 0.02);
    EXPECT_TRUE(menu->titleMenuPanel->IsShowing());
    EXPECT_FALSE(menu->IsMenuShowing()) << "the title menu takes the start panel's place";
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
}

// The same save as in the test before, but the flag sends the click down the new game's path, with
// the overworld load following later. 145 steps reach 2.9 s with nothing loading, and 10 more
// reach 3.1 s, just past the three seconds.
TEST_F(IntroStartMenuTest, QuickContinuePlaysTheIntroThenLoadsTheOverworldThreeSecondsLater)
{
    UseSave(kSaveWithProgress);
    OpenIntro();
    menu->continueButtonDoesQuickContinue = true;
    ShowMenu();

    menu->startButton->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"menu", "cinematic"}));
    EXPECT_EQ(State(), State::Cine_Intro);
    EXPECT_EQ(animator->GetSpeed(), 1.0f);
    Step(145, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "2.9 s after the click";
    Step(10, 0.02);
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(GameLoadingScreen::IsLoadingIntoOverworld());
    RunLoad();
    Step();
    EXPECT_TRUE(IsOpen("Overworld"));
}

// The first field also becomes the test's name suffix, so it must be unique and hold only letters,
// digits and underscores, as GoogleTest requires.
struct UnreadableSave
{
    const char* what;
    const char* stored;
};

// Takes the parameter on top of the ordinary fixture, so these cases run through the same intro
// and helpers as the plain tests.
class IntroStartMenuSaveTest : public IntroStartMenuTest, public testing::WithParamInterface<UnreadableSave>
{
};

// A save that cannot be read must count as no progress, both for the label and for what the click
// does. Nothing is asserted about the captured log.
TEST_P(IntroStartMenuSaveTest, AnUnreadableOrMissingSaveOffersANewGame)
{
    UseSave(GetParam().stored);
    engine::test::LogCapture log;
    OpenIntro();
    EXPECT_EQ(Label(), "START_NEW_GAME");
    ShowMenu();
    menu->startButton->Press();
    EXPECT_EQ(State(), State::Cine_Intro) << "a new game, not the title menu";
    Step(30, 0.02);
    EXPECT_FALSE(menu->titleMenuPanel->IsShowing());
}

// The stored texts fail at different depths: JSON that ends before its braces close, valid JSON
// with a word where a number belongs, and valid JSON whose top level is an array.
INSTANTIATE_TEST_SUITE_P(
    Saves, IntroStartMenuSaveTest,
    testing::Values(UnreadableSave{"none", ""},
                    UnreadableSave{"cut_short", "{\"gameProgression\": {\"highestLevelCompleted\": 10"},
                    UnreadableSave{"wrong_types",
                                   R"({"gameProgression": {"highestLevelCompleted": "lots"}})"},
                    UnreadableSave{"not_an_object", "[1010]"}),
    [](const testing::TestParamInfo<UnreadableSave>& info) { return std::string(info.param.what); });

// A return of true means that the menu used the button. It has to do so for CANCEL while showing,
// and for nothing else: not for MENU or SUBMIT, nor when it is hidden before or after.
TEST_F(IntroStartMenuTest, TheBackButtonSendsTheAppToTheBackgroundOnlyWhileTheMenuShows)
{
    OpenIntro();
    std::vector<std::string> unhandled;
    holms::InputManager::OnGlobalActionButtonNotHandled.Add(owner(),
                                                            [&](Interaction) { unhandled.push_back("x"); });

    EXPECT_FALSE(menu->HandleOnGlobalActionButton(Interaction::CANCEL)) << "hidden at start";
    Tap(PadElement::B);
    EXPECT_TRUE(engine::AndroidRuntime::GetTasksMovedToBack().empty());

    ShowMenu();
    EXPECT_FALSE(menu->HandleOnGlobalActionButton(Interaction::MENU));
    EXPECT_FALSE(menu->HandleOnGlobalActionButton(Interaction::SUBMIT));
    // The earlier tap on the hidden menu may already have been reported as unhandled, so the check
    // compares with the count before this tap and not with zero.
    const std::size_t before = unhandled.size();
    Tap(PadElement::B);
    EXPECT_EQ(engine::AndroidRuntime::GetTasksMovedToBack(), std::vector<bool>{true});
    EXPECT_EQ(unhandled.size(), before) << "the menu used the cancel";
    EXPECT_TRUE(menu->IsMenuShowing()) << "the app sleeps; the game goes on";
    EXPECT_EQ(State(), State::Menu_Start);

    menu->startButton->Press();
    Step(30, 0.02);
    EXPECT_FALSE(menu->HandleOnGlobalActionButton(Interaction::CANCEL)) << "the intro plays";
    // Still the one entry from the tap above: the refused CANCEL sent nothing to the background.
    EXPECT_EQ(engine::AndroidRuntime::GetTasksMovedToBack().size(), 1u);
}

// Clearing the selection leaves the pad with nothing to act on. An idle frame must not restore it,
// but one frame of stick movement must, and the selection has to remain once the stick is back at
// rest.
TEST_F(IntroStartMenuTest, PadInputGivesTheStartButtonTheSelectionBackOnlyWhileTheMenuShows)
{
    OpenIntro();
    ShowMenu();
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    Step(1, 0.02);
    EXPECT_EQ(Selected(), nullptr) << "no input, no selection";

    pad->SetAxisValue(static_cast<int>(PadElement::LeftStickY), 1.0f);
    Step(1, 0.02);
    pad->SetAxisValue(static_cast<int>(PadElement::LeftStickY), 0.0f);
    Step(1, 0.02);
    EXPECT_EQ(Selected(), menu->startButton->GetGameObject());
}

// Progress is added while the menu is already open, and ConfigureStartButton is what brings label
// and click handler in line with it.
TEST_F(IntroStartMenuTest, TheLabelFollowsTheSaveAndTheLoadingLabelUnwiresTheButtons)
{
    OpenIntro();
    ShowMenu();
    EXPECT_EQ(Label(), "START_NEW_GAME");
    holms::Progression::activePlayerData().gameProgression.HighestLevelCompleted(1010);
    menu->ConfigureStartButton();
    EXPECT_EQ(Label(), "START_CONTINUE") << "once the first level is complete";

    menu->HideStartButtonShowLoading();
    EXPECT_EQ(Label(), "START_LOADING");
    // The loading label also detaches the handlers, so this press must open no panel and announce
    // nothing.
    menu->startButton->Press();
    EXPECT_FALSE(menu->titleMenuPanel->IsShowing());
    EXPECT_EQ(heard, std::vector<std::string>{"menu"}) << "no handler while loading";

    // Even with false as its result, the sign-in handler has to bring back the label and the
    // click, or the button would stay dead after the loading label.
    menu->HandleStartButtonSignin(false);
    EXPECT_EQ(Label(), "START_CONTINUE");
    menu->startButton->Press();
    Step(30, 0.02);
    EXPECT_TRUE(menu->titleMenuPanel->IsShowing());
}

// The keys stay down through both waits: 240 steps make 4.8 s, and 15 more make 5.1 s, just past
// the required 5.
TEST_F(IntroStartMenuTest, HoldingAKeyComboForItsDurationLoadsTheThankYouSceneThroughWhite)
{
    catalogue->demo->thankyouScene = catalogue->map->sceneRef;
    OpenIntro();
    for (engine::KeyCode key : menu->levelSelectKeyCombo2.keyCombo)
        engine::Input::PressKey(key);
    Step(240, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "4.8 s of the 5";
    Step(15, 0.02);
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_TRUE(GameLoadingScreen::doSnapshotLoading) << "the white fade";
    // Key state is set through static calls and is not tied to this menu, so the test lets go of
    // what it pressed.
    for (engine::KeyCode key : menu->levelSelectKeyCombo2.keyCombo)
        engine::Input::ReleaseKey(key);
}

// Here the keys are held for 6 s, longer than the 5 s that start the load in the test before, so
// the missing load is due to the switched-off scene.
TEST_F(IntroStartMenuTest, KeyCombosDoNothingWithoutTheThankYouScene)
{
    catalogue->demo->doThankyouAfterLastHolm = false;
    OpenIntro();
    for (engine::KeyCode key : menu->levelSelectKeyCombo2.keyCombo)
        engine::Input::PressKey(key);
    Step(300, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading());
    for (engine::KeyCode key : menu->levelSelectKeyCombo2.keyCombo)
        engine::Input::ReleaseKey(key);
}

// Three calls must be ignored: a state other than Highlighted, a highlighted caret that is not
// interactable, and a null button. The wait after them gives a wrongly opened panel 0.6 s to show
// up before the last call, which has everything right.
TEST_F(IntroStartMenuTest, TheUpCaretOpensTheTitleMenuOnlyWhenHighlightedAndUsable)
{
    OpenIntro();
    ShowMenu();
    engine::Button* caret = menu->newGameButton.Get();
    using Selection = holms::SelectionHelper::UISelectionState;
    menu->OnUpCaretSelectionChange(caret, Selection::Normal);
    caret->SetInteractable(false);
    menu->OnUpCaretSelectionChange(caret, Selection::Highlighted);
    menu->OnUpCaretSelectionChange(nullptr, Selection::Highlighted);
    Step(30, 0.02);
    EXPECT_FALSE(menu->titleMenuPanel->IsShowing());

    caret->SetInteractable(true);
    menu->OnUpCaretSelectionChange(caret, Selection::Highlighted);
    Step(30, 0.02);
    EXPECT_TRUE(menu->titleMenuPanel->IsShowing());
}

// The hook gets a frame of its own before the log capture begins, so the one error counted comes
// from the trigger call.
TEST_F(IntroStartMenuTest, AHookWithoutAStartMenuLogsAndShowsNothing)
{
    auto* lonely = engine::GameObject::Create("Intro")->AddComponent<holms::IntroTriggerStartMenu>();
    Step();
    engine::test::LogCapture log;
    lonely->TriggerStartMenu();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(heard.empty());
}

// Both references are cleared once the intro is open, so showing, clicking and hiding each meet
// the nulls. The canvas must still end up hidden, although there is no panel group to do it.
TEST_F(IntroStartMenuTest, WithoutAPanelGroupOrALabelTheMenuStillStarts)
{
    OpenIntro();
    menu->canvasManager = nullptr;
    menu->startButtonText = nullptr;
    ShowMenu();
    EXPECT_TRUE(menu->IsMenuShowing());
    menu->startButton->Press();
    EXPECT_EQ(State(), State::Cine_Intro);
    Step(30, 0.02);
    EXPECT_TRUE(menu->canvas->IsHiddenAndUninteractable());
}

// Covers two timings on the real pad: the short lock after the menu hides, and the 1 s hold
// itself.
TEST_F(IntroStartMenuTest, AfterANewGameTheSkipHoldGoesLiveAndLoadsTheFirstLevel)
{
    OpenIntro();
    holms::PressAndHoldButton* skip = menu->skipButton.Get();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->IsInteractable()) << "no skipping from the menu";
    ShowMenu();

    // The new game's press stays held: it must not count as a skip hold.
    pad->SetButtonValue(static_cast<int>(PadElement::A), true);
    Step(1, 0.02);
    EXPECT_EQ(State(), State::Cine_Intro);
    EXPECT_FALSE(skip->IsInteractable());
    // Seven frames since the press make 0.14 s, past the 0.1 s for which the skip button stays
    // locked.
    Step(6, 0.02);
    EXPECT_TRUE(skip->IsInteractable()) << "0.1 s after the menu hid";
    EXPECT_EQ(Selected(), skip->GetGameObject());
    // 1.2 s would complete a hold, but this press began before the button went live.
    Step(60, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "a hold needs a fresh press";

    pad->SetButtonValue(static_cast<int>(PadElement::A), false);
    Step(1, 0.02);
    pad->SetButtonValue(static_cast<int>(PadElement::A), true);
    // Counted from the new press, 40 steps give 0.8 s and the next 15 bring it to 1.1 s, so the
    // load has to start between the two checks.
    Step(40, 0.02);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "0.8 s of the 1 s hold";
    Step(15, 0.02);
    EXPECT_TRUE(GameLoadingScreen::IsLoading());
    pad->SetButtonValue(static_cast<int>(PadElement::A), false);
    RunLoad();
    Step();
    EXPECT_TRUE(IsOpen("Holm_A"));
}
