// The game's road on the shipped content, frame by frame: the boot, the start menu, a new game by the
// pad, each Holm of the road's memory from its intro to its lit beacon and its end, the constellation
// between them and the memory's snapshot; then a second start on the same preference store.
//
// The level end's and the constellation's animations are the scenes' own state machines (the engine's
// clips carry no events): each level's end sends `TriggerEndLevelFromAnimation` a second after its act
// becomes `LevelOuttro`, the constellation lets the old level go half a second into the transition,
// and the revealed star completes the reveal (before the snapshot, it then lets the snapshot in). The
// test only plays the pad.

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "camera/CameraMain.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/event/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/Screen.h"
#include "engine/input/StandardElements.h"
#include "engine/platform/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameStateManager.h"
#include "flow/Progression.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/constellation/HolmStarOrbitingPair.h"
#include "flow/controls/CustomAnimatedJoystickUI.h"
#include "flow/controls/TouchInputCanvasControl.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/HolmIntroManager.h"
#include "flow/menus/CaptureShareTouchInput.h"
#include "flow/menus/IntroStartMenu.h"
#include "flow/menus/PauseCameraController.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "input/InputManager.h"
#include "input/TouchInputCanvasScaler.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"
#include "ui/share/CaptureShareCamera.h"

using holms::GameStateManager;
using State = holms::GameStateManager::State;
using engine::PadElement;
using Log = std::vector<std::string>;

namespace
{
constexpr double kFrame = 1.0 / 30.0;

class BootRoadTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Begin();
    }

    /// A fresh start of the game: the types, the shipped content, the recorders and a pad.
    void Begin()
    {
        holms::app::RegisterGameTypes();
        engine::ContentFolder::SetRoot(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        states.clear();
        log.clear();
        subscriptions.clear();
        subscriptions.push_back(
            GameStateManager::OnStateChanged.Subscribe([this](State state) { states.push_back(state); }));
        subscriptions.push_back(holms::HolmConstellation::OnLoadedNewHolm.Subscribe(
            [this](holms::HolmData* holm, holms::HolmConstellation::LoadState how)
            { Note(engine::Format("announce {0} {1}", Name(holm), engine::EnumToName(how))); }));
        subscriptions.push_back(holms::HolmConstellation::OnBeganConstellationTransition.Subscribe(
            [this](holms::HolmData* holm) { Note("transition from " + Name(holm)); }));
        subscriptions.push_back(
            holms::EndBeacon::OnEndBeaconSequenceStarted.Subscribe([this] { Note("beacon used"); }));
        subscriptions.push_back(
            holms::EndBeacon::OnBeaconLit.Subscribe([this](holms::EndBeacon*) { Note("beacon lit"); }));
        subscriptions.push_back(
            holms::EndLevelFromAnimation::OnTriggeredEndLevel.Subscribe([this] { Note("level end"); }));
        subscriptions.push_back(engine::SceneManager::sceneUnloaded.Subscribe(
            [this](engine::Scene scene) { Note("unloaded " + scene.GetName()); }));
        subscriptions.push_back(engine::SceneManager::sceneLoaded.Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { Note("loaded " + scene.GetName()); }));
        pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});
    }

    /// The device's storage survives, the game's memory does not.
    void Restart()
    {
        subscriptions.clear();
        ResetWorld();
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(prefsFolder);
        Begin();
    }

    /// Frames of `kFrame` until the condition holds, at most `limit`; true when it held.
    bool StepUntil(const std::function<bool()>& condition, int limit = 900)
    {
        for (int i = 0; i < limit && !condition(); ++i)
            Step(1, kFrame);
        return condition();
    }

    /// Boots from the first scene and runs to the intro's title menu, shown and taking clicks, with no
    /// load left running.
    holms::IntroStartMenu* BootToMenu()
    {
        EXPECT_TRUE(engine::SceneLoader::LoadScene("Boot"));
        const bool atMenu = StepUntil(
            []
            {
                const auto* menu = engine::FindObjectOfType<holms::IntroStartMenu>();
                return GameStateManager::state() == State::Menu_Start &&
                       !holms::GameLoadingScreen::IsLoading() && menu && menu->CanClickButton();
            });
        EXPECT_TRUE(atMenu) << Describe();
        Step(2, kFrame);
        return engine::FindObjectOfType<holms::IntroStartMenu>();
    }

    /// The submit held down for `frames` frames.
    void Hold(PadElement element, int frames)
    {
        pad->SetButtonValue(static_cast<int>(element), true);
        Step(frames, kFrame);
        pad->SetButtonValue(static_cast<int>(element), false);
        Step(1, kFrame);
    }

    /// Finger 0 comes down at `from`, is dragged to `to` over two frames and held there for `held` frames.
    void DragFinger(engine::Vector2 from, engine::Vector2 to, int held)
    {
        engine::Input::BeginTouch(0, from);
        Step(1, kFrame);
        engine::Input::MoveTouch(0, from + (to - from) * 0.2f);
        Step(1, kFrame);
        engine::Input::MoveTouch(0, to);
        Step(held, kFrame);
    }

    /// Down in one frame, up again for the next.
    void Tap(PadElement element)
    {
        pad->SetButtonValue(static_cast<int>(element), true);
        Step(1, kFrame);
        pad->SetButtonValue(static_cast<int>(element), false);
        Step(1, kFrame);
    }

    /// Plays the open Holm: waits out its intro (the quick one for a level opened directly, as from the
    /// start menu; the full one for a level reached through the constellation), holds the stick forward until
    /// Odile uses the beacon and lets the beacon light; the level's end animation then ends the level.
    void PlayHolm(const std::string& name, bool quickIntro)
    {
        SCOPED_TRACE(name);
        log.clear();
        ASSERT_TRUE(StepUntil([] { return GameStateManager::currentAct() == holms::Act::Act1; }))
            << Describe();
        ASSERT_NE(holms::HolmIntroManager::instance(), nullptr);
        EXPECT_EQ(holms::HolmIntroManager::instance()->quickIntro, quickIntro);
        EXPECT_FLOAT_EQ(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), 2.0f)
            << "the intro plays the level's first two seconds";
        EXPECT_FALSE(holms::InputManager::IsInputBlocked());
        // Left alone, the level's clock stands still: only scrubbing brings Odile to the beacon.
        Step(60, kFrame);
        EXPECT_FLOAT_EQ(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), 2.0f);
        EXPECT_FALSE(Heard("beacon used"));
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 1.0f);
        if (engine::FindObjectOfType<holms::InteractiveGlitchPanel>())
        {
            ASSERT_NO_FATAL_FAILURE(OpenTheGateInGlitchTime());
        }
        const bool used = StepUntil([this] { return Heard("beacon used"); }, 600);
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 0.0f);
        ASSERT_TRUE(used) << Describe();
        ASSERT_TRUE(StepUntil([this] { return Heard("beacon lit"); })) << Describe();
        EXPECT_EQ(GameStateManager::currentAct(), holms::Act::LevelOuttro);
        // The end animation takes a second after the act changes.
        Step(15, kFrame);
        EXPECT_FALSE(Heard("level end"));
        ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == State::Constellation; }, 60))
            << Describe();
        EXPECT_TRUE(Heard("level end"));
        EXPECT_FALSE(holms::HolmConstellation::instance()->isAllowingActivation());
    }

    /// A time block holds the clock at a gate (with the stick forward, as `PlayHolm` holds it): back at the
    /// glitch panel Odile uses it, the stick walks the echo into its haven in glitch time, which lifts the
    /// gate, and the interact button leaves glitch time. The stick is forward again afterwards.
    void OpenTheGateInGlitchTime()
    {
        auto* gate = engine::GameObject::Find("Gate")->GetComponent<holms::StageTimeBlocker>();
        const holms::SplineObject* odile =
            holms::Character::Get(holms::CharacterIdentifier::Odile)->GetSplineObject();
        ASSERT_TRUE(
            StepUntil([] { return std::fabs(holms::HolmInputManager::GetElasticStrength()) > 0.2f; }, 300))
            << "the gate holds the clock";
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), -1.0f);
        ASSERT_TRUE(StepUntil([odile] { return odile->splineOffset() < 6.5f; }, 300)) << "back at the panel";
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 0.0f);
        Step(5, kFrame);
        Tap(PadElement::X);
        ASSERT_TRUE(StepUntil([] { return holms::AltTimeManager::IsActive; }, 30)) << Describe();
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 1.0f);
        ASSERT_TRUE(StepUntil([gate] { return !gate->isActivated(); }, 300)) << "the echo opens the gate";
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 0.0f);
        Step(5, kFrame);
        Tap(PadElement::X);
        EXPECT_FALSE(holms::AltTimeManager::IsActive);
        pad->SetAxisValue(static_cast<int>(PadElement::LeftStickX), 1.0f);
    }

    /// The constellation's animation runs by itself: the old level goes, and the next one comes in only
    /// after the finished level's star has ended its reveal.
    void PlayConstellation(const std::string& finished, bool beforeSnapshot)
    {
        SCOPED_TRACE(finished);
        holms::HolmConstellation* constellation = holms::HolmConstellation::instance();
        ASSERT_NE(constellation, nullptr);
        ASSERT_TRUE(StepUntil([constellation] { return constellation->IsLoadingLevel(); }, 30)) << Describe();
        // Loaded and held back until the star has been revealed.
        ASSERT_TRUE(
            StepUntil([constellation]
                      { return constellation->currentState() == holms::HolmConstellation::State::Loading; },
                      30));
        EXPECT_FALSE(constellation->isAllowingActivation());
        EXPECT_TRUE(Heard("unloaded Holm_" + finished));
        engine::GameObject* starObject = engine::GameObject::Find("Star_" + finished);
        ASSERT_NE(starObject, nullptr);
        auto* star = starObject->GetComponent<holms::HolmStarOrbitingPair>();
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->currentState(), beforeSnapshot
                                            ? holms::HolmStarOrbitingPair::StarState::Revealing_Quick
                                            : holms::HolmStarOrbitingPair::StarState::Revealing);
        ASSERT_TRUE(StepUntil([constellation] { return constellation->isAllowingActivation(); }, 150))
            << Describe();
        ASSERT_TRUE(StepUntil([constellation] { return !constellation->IsLoadingLevel(); }, 300))
            << Describe();
    }

    static std::string Name(const holms::HolmData* holm) { return holm ? holm->holmName : "none"; }
    void Note(const std::string& what) { log.push_back(what); }
    bool Heard(const std::string& what) const { return std::find(log.begin(), log.end(), what) != log.end(); }
    std::string Describe() const
    {
        std::string text = "states:";
        for (State state : states)
            text += " " + std::string(engine::EnumToName(state));
        text += "\nlog:";
        for (const std::string& entry : log)
            text += "\n  " + entry;
        return text;
    }
    static holms::GameProgression& Progress()
    {
        return holms::Progression::activePlayerData().gameProgression;
    }

    std::vector<State> states;
    std::vector<std::string> log;
    std::vector<engine::Subscription> subscriptions;
    engine::Controller* pad = nullptr;
};
}  // namespace

TEST_F(BootRoadTest, TheRoadRunsFromTheBootThroughOneMemoryAndASecondStartOffersContinue)
{
    engine::test::LogCapture firstRun;
    holms::IntroStartMenu* menu = BootToMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(),
              menu->startButton->GetGameObject());

    // On a fresh save the start button starts a new game: the intro cinematic plays on, and holding the
    // submit skips it into the first level.
    log.clear();
    Tap(PadElement::A);
    EXPECT_EQ(GameStateManager::state(), State::Cine_Intro);
    EXPECT_FALSE(holms::GameLoadingScreen::IsLoading()) << "the cinematic plays before any load";
    Step(10, kFrame);
    Hold(PadElement::A, 40);
    ASSERT_TRUE(StepUntil(
        [this] { return Heard("announce RoadA Direct") && !holms::GameLoadingScreen::IsLoading(); }))
        << Describe();
    // The level is announced as its group's load activates it, just before its scene reports loaded.
    EXPECT_EQ(log, (Log{"loaded Loading", "unloaded Intro_Road", "loaded Memory_Road",
                        "announce RoadA Direct", "loaded Holm_RoadA", "unloaded Loading"}))
        << "the new game loads the first level with its memory's constellation";

    PlayHolm("RoadA", true);
    PlayConstellation("RoadA", false);
    EXPECT_EQ(log, (Log{"beacon used", "beacon lit", "level end", "transition from RoadA",
                        "unloaded Holm_RoadA", "loaded Holm_RoadB", "announce RoadB InSequence"}))
        << "the finished level goes before the next one comes";
    EXPECT_EQ(Progress().HighestLevelCompleted(),
              static_cast<int32_t>(holms::HolmID::S02G1_Backyard_JumperIntro));

    PlayHolm("RoadB", false);
    PlayConstellation("RoadB", true);
    EXPECT_EQ(log,
              (Log{"beacon used", "beacon lit", "level end", "transition from RoadB", "unloaded Holm_RoadB",
                   "loaded Holm_RoadSnapshot", "announce RoadSnapshot InSequence"}))
        << "after the memory's last level its snapshot";
    EXPECT_EQ(states,
              (std::vector<State>{State::Menu_Start, State::Cine_Intro, State::Loading, State::Holm,
                                  State::Constellation, State::Holm, State::Constellation, State::Snapshot}));
    EXPECT_EQ(Progress().HighestLevelCompleted(),
              static_cast<int32_t>(holms::HolmID::S02G2_Backyard_Hillshoist));

    // The save is written within the two-second spacing.
    Step(90, kFrame);
    const std::string saved = engine::PlayerPrefs::GetString("SaveData");
    EXPECT_NE(saved.find("\"highestLevelCompleted\":2020"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"lastLevelPlayed\":2090"), std::string::npos) << saved;
    EXPECT_EQ(firstRun.Count(engine::LogLevel::Error), 0) << firstRun.Describe();

    // A second start on the same storage offers to continue; continuing goes to the overworld map.
    Restart();
    menu = BootToMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Progress().LastLevelPlayed(), static_cast<int32_t>(holms::HolmID::S02GX_Backyard_Snapshot));
    EXPECT_EQ(engine::EventSystem::current()->GetCurrentSelectedGameObject(),
              menu->startButton->GetGameObject());
    // The start button now continues: quickly, through the intro cinematic, to the map.
    Tap(PadElement::A);
    EXPECT_EQ(GameStateManager::state(), State::Cine_Intro);
    EXPECT_FALSE(holms::GameLoadingScreen::IsLoading());
    ASSERT_TRUE(StepUntil([] { return holms::GameLoadingScreen::IsLoading(); }, 120))
        << "the quick continue leaves the cinematic for the map";
    Step(600, kFrame);
    EXPECT_FALSE(holms::GameLoadingScreen::IsLoading());
    EXPECT_EQ(GameStateManager::state(), State::Map);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Overworld").IsLoaded());
}

// The touch canvas of "Globals" takes no touches at the start menu; in a level a finger dragged to the
// right scrubs forwards, with the stick drawn where it came down and its handle at full deflection.
TEST_F(BootRoadTest, AFingerOnTheTouchCanvasScrubsTheLevelAndDrawsTheStickUnderIt)
{
    ASSERT_NE(BootToMenu(), nullptr);
    holms::TouchInputCanvasControl* control = holms::TouchInputCanvasControl::instance();
    ASSERT_NE(control, nullptr) << "the canvas lives in the scene open for the whole run";
    engine::CanvasGroup* canvas = control->canvasGroup.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FALSE(canvas->blocksRaycasts) << "no touch controls at the start menu";
    EXPECT_EQ(engine::FindObjectOfType<holms::CustomAnimatedJoystickUI>(), nullptr) << "nor a stick";

    Tap(PadElement::A);
    ASSERT_TRUE(StepUntil([] { return GameStateManager::currentAct() == holms::Act::Act1; })) << Describe();
    EXPECT_TRUE(canvas->blocksRaycasts);
    // The canvas scales by the screen's height (against 1080 rows) and a quarter by its density.
    const auto* scaler = control->GetGameObject()->GetComponent<holms::TouchInputCanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    Step(1, kFrame);
    const float bySize = static_cast<float>(engine::Screen::GetHeight()) / 1080.0f;
    EXPECT_NEAR(scaler->canvas->scaleFactor,
                0.75f * bySize + 0.25f * holms::TouchInputCanvasScaler::CurrentDPI() / 92.0f, 1e-4f);
    auto* stick = engine::FindObjectOfType<holms::CustomAnimatedJoystickUI>();
    ASSERT_NE(stick, nullptr) << "the joysticks show in a level";
    const float before = holms::StageTimeManager::GetTime(holms::TimeType::StageTime);

    DragFinger({600.0f, 400.0f}, {700.0f, 400.0f}, 20);
    EXPECT_TRUE(stick->isTouchDown);
    EXPECT_EQ(stick->body->anchoredPosition, engine::Vector2(600.0f, 400.0f)) << "where the finger came down";
    EXPECT_EQ(stick->handle->anchoredPosition, engine::Vector2(85.0f, 0.0f)) << "a drag past the radius";
    EXPECT_GT(stick->canvasGroup->alpha, 0.0f) << "fading in while held";
    const float scrubbed = holms::StageTimeManager::GetTime(holms::TimeType::StageTime);
    EXPECT_GT(scrubbed, before + 0.2f) << "the drag scrubs forwards";

    engine::Input::EndTouch(0);
    Step(3, kFrame);
    EXPECT_FALSE(stick->isTouchDown);
    EXPECT_FLOAT_EQ(stick->canvasGroup->alpha, 0.0f);
    Step(30, kFrame);
    const float rested = holms::StageTimeManager::GetTime(holms::TimeType::StageTime);
    Step(30, kFrame);
    EXPECT_NEAR(holms::StageTimeManager::GetTime(holms::TimeType::StageTime), rested, 1e-3f)
        << "without the finger the clock comes to rest";
}

// The snapshot's pause camera rig frames itself from the level's pause data; the photo panel stops its
// turning while it shows, a finger dragged over the panel turns it, the wheel zooms, and the turning
// resumes once the menu has closed after the photo. The touch canvas's pause button pauses too.
TEST_F(BootRoadTest, ThePhotoPanelTurnsAndZoomsTheSnapshotsPauseCameraRig)
{
    ASSERT_NE(BootToMenu(), nullptr);
    auto* snapshot = engine::Resources::Load<holms::HolmData>("Catalogue/HolmData_RoadSnapshot");
    ASSERT_NE(snapshot, nullptr);
    holms::GameLoadingScreen::LoadIntoHolm(snapshot);
    ASSERT_TRUE(StepUntil(
        []
        { return GameStateManager::state() == State::Snapshot && !holms::GameLoadingScreen::IsLoading(); }))
        << Describe();
    Step(60, kFrame);
    // The photo goes to the test's own folder.
    engine::SystemInfo::SetPersistentDataPath(prefsFolder.string());
    auto* rig = engine::FindObjectOfType<holms::PauseCameraController>();
    ASSERT_NE(rig, nullptr);
    holms::StageTimeRotator* rotator = rig->rotator.Get();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rig->GetTransform()->GetLocalPosition(), engine::Vector3(5.0f, 0.5f, 0.5f))
        << "the centre of the level's pause data at the height between Odile's and Cassor's (the ground), "
           "raised to the lowest the level allows";
    EXPECT_FLOAT_EQ(rotator->loopDuration, 20.0f);
    EXPECT_TRUE(rotator->GetEnabled());

    const holms::CameraMain* main = holms::CameraMain::instance();
    ASSERT_NE(main, nullptr);
    engine::Transform* eye = main->cam->GetTransform();
    const engine::Vector3 playing = eye->GetPosition();

    const std::vector<holms::PauseMenu*> menus = engine::FindObjectsOfType<holms::PauseMenu>(true);
    ASSERT_EQ(menus.size(), 1u);
    holms::PauseMenu* menu = menus.front();
    Tap(PadElement::Back);
    Step(30, kFrame);
    EXPECT_GT(glm::distance(eye->GetPosition(), playing), 1.0f) << "the pause shot takes the camera";
    EXPECT_TRUE(menu->IsShowing());
    EXPECT_FALSE(rotator->GetEnabled()) << "the rig holds still for the photo";
    auto* touch = engine::FindObjectOfType<holms::CaptureShareTouchInput>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(touch->IsActiveAndEnabled());

    const float yaw = rotator->GetTransform()->GetLocalEulerAngles().y;
    DragFinger({1200.0f, 700.0f}, {1500.0f, 700.0f}, 10);
    engine::Input::EndTouch(0);
    Step(1, kFrame);
    EXPECT_GT(std::abs(rotator->GetTransform()->GetLocalEulerAngles().y - yaw), 1.0f)
        << "the finger turns the rig";

    const float zoom = touch->zoomAmount;
    engine::Input::SetMousePosition({960.0f, 540.0f});
    engine::Input::ScrollMouse({0.0f, 2.0f});
    Step(2, kFrame);
    EXPECT_NEAR(touch->zoomAmount, std::min(zoom + 0.2f, 1.0f), 1e-5f) << "the wheel zooms";

    auto* capture = engine::FindObjectOfType<holms::CaptureShareCamera>();
    EXPECT_EQ(capture, nullptr) << "the capture camera comes with the click";
    Tap(PadElement::A);
    capture = engine::FindObjectOfType<holms::CaptureShareCamera>();
    ASSERT_NE(capture, nullptr);
    // Copied every late frame, so at most a frame behind while the rig still coasts from the drag.
    EXPECT_LT(glm::distance(capture->GetTransform()->GetPosition(), eye->GetPosition()), 0.5f)
        << "the photo is taken from where the pause camera stands";
    EXPECT_NEAR(capture->cam->fieldOfView, capture->fov, 1e-3f) << "zoomed by the panel";
    ASSERT_TRUE(StepUntil([menu] { return !menu->IsShowing(); }, 200)) << "the menu closes after the photo";
    bool written = false;
    for (const auto& entry : std::filesystem::directory_iterator(prefsFolder))
        written = written || entry.path().filename().string().starts_with("Photo_");
    EXPECT_TRUE(written);
    Step(30, kFrame);
    EXPECT_TRUE(rotator->GetEnabled()) << "and the rig turns by itself again";

    // The touch canvas's pause button opens the pause menu (closed again as its continue would).
    engine::Input::BeginTouch(0, {1840.0f, 1000.0f});
    Step(1, kFrame);
    engine::Input::EndTouch(0);
    Step(30, kFrame);
    EXPECT_TRUE(menu->IsShowing()) << "paused by a touch";
    EXPECT_FALSE(holms::TouchInputCanvasControl::instance()->canvasGroup->blocksRaycasts)
        << "the touch controls rest while paused";
    menu->Hide();
    EXPECT_TRUE(StepUntil([menu] { return !menu->IsShowing(); }, 120));
}
