/*
 * Checks when the letterbox bars are wanted and how they slide, resize and fade, and which camera
 * their canvas draws through. The helper is driven by static events for game state, act, input
 * blocking, resolution and cameras; the tests raise these by hand and read the state and the bars'
 * anchors. A slide passes through In to On or through Out to Off while frames are stepped. Between
 * events the helper remembers the last state and act, so the order in which a test raises them
 * matters.
 */
#include <gtest/gtest.h>

#include "camera/aspect/UICamera.h"
#include "camera/rig/GameCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/LetterboxHelper.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "platform/ResolutionManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::Act;
using holms::InputManager;
using holms::LetterboxHelper;
using Reason = holms::InputManager::BlockReason;
using State = holms::GameStateManager::State;
using Box = holms::LetterboxHelper::LetterboxState;

namespace
{
class LetterboxHelperTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Letterbox");
        letterbox = object->AddComponent<LetterboxHelper>();
        top =
            engine::GameObject::Create("Top", object->GetTransform())->AddComponent<engine::RectTransform>();
        bottom = engine::GameObject::Create("Bottom", object->GetTransform())
                     ->AddComponent<engine::RectTransform>();
        letterbox->topBar = top;
        letterbox->bottomBar = bottom;
        letterbox->letterboxCanvas = object->AddComponent<engine::Canvas>();
        // Lets the component start before a test raises its first event.
        Step();
    }

    /// Seconds until the slide settles (the state is `On` or `Off`), stepping 1/60 s frames.
    float SlideSeconds()
    {
        // Stops after 600 frames, or ten seconds, so a slide that never settles fails the caller's
        // time check instead of hanging the run.
        int frames = 0;
        while ((letterbox->state == Box::In || letterbox->state == Box::Out) && frames < 600)
        {
            Step();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }

    LetterboxHelper* letterbox = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
};
}  // namespace

// Block reasons are looked at first: CINEMATIC, KEYPAD, INTERACTION, FOCUS and FSM bring the bars
// in even where the state would not, as with FOCUS in the start menu. MENU and ALT_TIME do not
// count, so with them the decision falls to the state. In these rows the act matters for Holm
// alone, where LevelIntro wants bars and Act2 does not.
TEST_F(LetterboxHelperTest, BarsAreWantedByBlockReasonsThenByStateAndAct)
{
    struct Case
    {
        const char* what;
        Reason reason;
        State state;
        Act act;
        bool wanted;
    };
    const Case cases[] = {
        {"start menu", Reason::NONE, State::Menu_Start, Act::LevelIntro, false},
        {"loading", Reason::NONE, State::Loading, Act::Act1, true},
        {"level intro", Reason::NONE, State::Holm, Act::LevelIntro, true},
        {"level play", Reason::NONE, State::Holm, Act::Act2, false},
        {"level outro", Reason::NONE, State::Holm, Act::LevelOuttro, false},
        {"snapshot", Reason::NONE, State::Snapshot, Act::LevelIntro, false},
        {"constellation", Reason::NONE, State::Constellation, Act::Act1, true},
        {"map", Reason::NONE, State::Map, Act::LevelIntro, false},
        {"intro cinematic", Reason::NONE, State::Cine_Intro, Act::Act1, true},
        {"outro cinematic", Reason::NONE, State::Cine_Outro, Act::Act1, true},
        {"first load", Reason::NONE, State::Initial_Load, Act::Act1, true},
        {"menu and glitch time", Reason::MENU | Reason::ALT_TIME, State::Holm, Act::Act2, false},
        {"cinematic", Reason::MENU | Reason::ALT_TIME | Reason::CINEMATIC, State::Holm, Act::Act2, true},
        {"keypad", Reason::KEYPAD, State::Map, Act::Act2, true},
        {"interaction", Reason::INTERACTION, State::Snapshot, Act::Act2, true},
        {"focus", Reason::FOCUS, State::Menu_Start, Act::Act2, true},
        {"state machine", Reason::FSM, State::Holm, Act::Act3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LetterboxHelper::WantsLetterbox(c.reason, c.state, c.act), c.wanted);
    }
}

// No act is raised before the state, so the helper still assumes the level intro and the bars come
// in.
TEST_F(LetterboxHelperTest, LevelIntroSlidesInAndTheFirstActSlidesOut)
{
    holms::GameStateManager::OnStateChanged.Raise(State::Holm);
    EXPECT_EQ(letterbox->state, Box::In);
    // The sleep timeout switches when the slide begins, not when it settles: here the bars are
    // still moving.
    EXPECT_EQ(engine::Screen::GetSleepTimeout(), engine::SleepTimeout::NeverSleep);
    // The tolerance is one and a half frames, as a slide can settle only on a whole frame and
    // 0.333 s is about 20 of them.
    EXPECT_NEAR(SlideSeconds(), 0.333f, 1.5f / 60.0f);
    EXPECT_EQ(letterbox->state, Box::On);
    // Anchors are fractions of the screen. A bar 0.05 high spans 0.95 to 1 at the top and 0 to
    // 0.05 at the bottom; when off, both have no height.
    EXPECT_FLOAT_EQ(top->anchorMin.y, 0.95f);
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0.05f);
    EXPECT_FLOAT_EQ(bottom->anchorMax.x, 1.0f);

    holms::ActManager::OnActChanged.Raise(Act::Act1);
    EXPECT_EQ(letterbox->state, Box::Out);
    EXPECT_EQ(engine::Screen::GetSleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_NEAR(SlideSeconds(), 0.333f, 1.5f / 60.0f);
    EXPECT_EQ(letterbox->state, Box::Off);
    EXPECT_FLOAT_EQ(top->anchorMin.y, 1.0f);
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0.0f);
}

TEST_F(LetterboxHelperTest, BlockReasonsBringTheBarsInWhateverTheState)
{
    // The act goes first. Raising Holm while the act is still LevelIntro would start the slide,
    // and the Off check below would fail.
    holms::ActManager::OnActChanged.Raise(Act::Act2);
    holms::GameStateManager::OnStateChanged.Raise(State::Holm);
    InputManager::OnBlockingChanged.Raise(Reason::MENU | Reason::ALT_TIME);
    EXPECT_EQ(letterbox->state, Box::Off);
    InputManager::OnBlockingChanged.Raise(Reason::MENU | Reason::ALT_TIME | Reason::CINEMATIC);
    EXPECT_EQ(letterbox->state, Box::In);
    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    EXPECT_EQ(letterbox->state, Box::In) << "already coming in";
}

// Turning round midway must start from where the bars are, so the way back takes as long as the
// part already covered, not a full slide.
TEST_F(LetterboxHelperTest, AReversalContinuesFromTheCurrentExtension)
{
    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    Step(10);
    // Raising the event already moves the bars by one frame, so ten steps make 11 frames: 11 / 60
    // / 0.333 is about 0.55. Despite its name, the value runs from 0 to 1.
    EXPECT_NEAR(letterbox->letterboxPercent(), 11.0f / 60.0f / 0.333f, 0.01f);
    InputManager::OnBlockingChanged.Raise(Reason::NONE);
    EXPECT_EQ(letterbox->state, Box::Out);
    EXPECT_NEAR(SlideSeconds(), 0.166f, 2.5f / 60.0f) << "not the whole 0.333 s";
    EXPECT_EQ(letterbox->state, Box::Off);

    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    Step(5);
    // Both reversals fall within one frame. They must lose almost none of the five frames gained,
    // which leaves 0.333 - 0.083 = 0.25 s to go.
    InputManager::OnBlockingChanged.Raise(Reason::NONE);
    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    EXPECT_EQ(letterbox->state, Box::In) << "out reversed back in";
    EXPECT_NEAR(SlideSeconds(), 0.333f - 5.0f / 60.0f, 2.5f / 60.0f);
}

// With no duration there is no fraction of the slide to work out, so the bars must jump to the
// end. Coming in is checked without a step in between, which shows that it settles within the
// event itself.
TEST_F(LetterboxHelperTest, ASlideOfNoDurationSettlesAtOnce)
{
    letterbox->letterboxDuration = 0.0f;
    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    EXPECT_EQ(letterbox->state, Box::On);
    EXPECT_FLOAT_EQ(letterbox->letterboxPercent(), 1.0f);
    InputManager::OnBlockingChanged.Raise(Reason::NONE);
    Step();
    EXPECT_EQ(letterbox->state, Box::Off);
    EXPECT_FLOAT_EQ(letterbox->letterboxPercent(), 0.0f);
}

TEST_F(LetterboxHelperTest, RotatingToPortraitMakesTheBarsTaller)
{
    InputManager::OnBlockingChanged.Raise(Reason::CINEMATIC);
    // Called for its stepping alone, to let the bars settle before the screen is turned.
    SlideSeconds();
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0.05f);
    engine::Screen::SetResolution(1080, 1920);
    // The new height applies to settled bars at once, with no further slide or step: 0.085 at the
    // bottom and 1 - 0.085 = 0.915 at the top.
    holms::ResolutionManager::OnResolutionChanged.Raise();
    EXPECT_FLOAT_EQ(bottom->anchorMax.y, 0.085f);
    EXPECT_FLOAT_EQ(top->anchorMin.y, 0.915f);
}

// The call returns 0 when there is no group to fade and 1 when a fade has begun. It activates the
// object itself, and the object is inactive again once the fade has cleared.
TEST_F(LetterboxHelperTest, DemoFadeGoesBlackAndClearsAgain)
{
    EXPECT_EQ(letterbox->DoDemoFadeToBlack(), 0.0f) << "no fade group";

    engine::GameObject* fadeObject = engine::GameObject::Create("Fade", letterbox->GetTransform());
    auto* fade = fadeObject->AddComponent<engine::CanvasGroup>();
    fadeObject->SetActive(false);
    letterbox->DEMO_fullscreenFadeOut = fade;
    EXPECT_EQ(letterbox->DoDemoFadeToBlack(), 1.0f);
    EXPECT_TRUE(fadeObject->GetActiveSelf());
    Step(40);
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f) << "black between 0.67 s and 1.33 s";
    // Brings the total to 85 frames, about 1.42 s, just into the clearing part. The 60 after that
    // reach 2.4 s, when the fade is over.
    Step(45);
    EXPECT_LT(fade->alpha, 1.0f) << "clearing after 1.33 s";
    Step(60);
    EXPECT_EQ(fade->alpha, 0.0f);
    EXPECT_FALSE(fadeObject->GetActiveSelf());
}

// A canvas in overlay mode is given no camera. In camera mode it takes the camera beside the rig's
// UICamera component, and a loading screen replaces that with its own camera if it has one.
TEST_F(LetterboxHelperTest, TheCanvasDrawsThroughTheRigsUICameraOrTheLoadingCamera)
{
    holms::GameCamera* rig = holms::GameCamera::Create("Test");
    engine::GameObject* uiObject = engine::GameObject::Create("UI", rig->GetTransform());
    auto* uiCamera = uiObject->AddComponent<engine::Camera>();
    uiObject->AddComponent<holms::UICamera>();

    holms::GameCamera::OnGameCameraAdded.Raise(rig);
    EXPECT_EQ(letterbox->letterboxCanvas->worldCamera.Get(), nullptr) << "an overlay canvas keeps none";

    letterbox->letterboxCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    // Raised again after the mode change, because the camera is handed over when this event
    // arrives.
    holms::GameCamera::OnGameCameraAdded.Raise(rig);
    EXPECT_EQ(letterbox->letterboxCanvas->worldCamera.Get(), uiCamera);

    engine::test::LogCapture quiet;
    auto* screen = engine::GameObject::Create("Loading")->AddComponent<holms::GameLoadingScreen>();
    holms::GameLoadingScreen::OnGameLoadingScreenShown.Raise(screen);
    EXPECT_EQ(letterbox->letterboxCanvas->worldCamera.Get(), uiCamera) << "no loading camera";
    auto* loadingCamera = screen->GetGameObject()->AddComponent<engine::Camera>();
    screen->loadingCamera = loadingCamera;
    holms::GameLoadingScreen::OnGameLoadingScreenShown.Raise(screen);
    EXPECT_EQ(letterbox->letterboxCanvas->worldCamera.Get(), loadingCamera);
}
