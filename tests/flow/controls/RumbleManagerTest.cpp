/*
 * Plays rumble files through the manager and checks what reaches the motors of a simulated pad.
 * One-shots and loops are players with a head and a volume; each frame the manager adds them up,
 * clamps the sum and sends it to the pad. Start has to run first, because it builds the level and
 * the manager. Raising a game, menu or button event adds a player at once, so those tests compare
 * the manager's lists and the file of the newest player, whereas the mixing tests step frames and
 * read the motors.
 */
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "camera/rig/ShakeCameraSettings.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/ui/Button.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/controls/ButtonRumble.h"
#include "flow/controls/PushbackRumble.h"
#include "flow/controls/RumbleManager.h"
#include "flow/controls/RumbleOnEvent.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "foundation/time/StageTimeBlockers.h"
#include "input/RumbleFile.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/interactives/InteractiveChime.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/lantern/InteractiveLanternSafeHouse.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternHolder.h"
#include "tests/input/InputTestLevel.h"
#include "tests/support/LogCapture.h"
#include "ui/widgets/MenuRumble.h"

using holms::RumbleFile;
using holms::RumbleFilePlayer;
using holms::RumbleManager;

namespace
{
class RumbleManagerTest : public inputtest::InputLevelTest
{
protected:
    void SetUp() override
    {
        InputLevelTest::SetUp();
        // Runs after the base set-up and before a test creates its components and rumble files.
        holms::app::RegisterGameTypes();
    }

    /// Builds the level and a manager and runs the first frame.
    void Start()
    {
        StartLevel(0.0f, 0.02);
        rumble = engine::GameObject::Create("Rumble")->AddComponent<RumbleManager>();
        Step(1, 0.02);
    }

    static RumbleFile* File(float duration, float amp)
    {
        RumbleFile* file = engine::Resources::CreateInstance<RumbleFile>();
        file->duration = duration;
        // The strength is the same along the whole curve, so a motor reading depends on amplitude
        // and volume and not on where the head is.
        file->ampCurve.curve = engine::AnimationCurve::Constant(0.0f, 1.0f, amp);
        return file;
    }

    // Read from the pad itself, the far end of the path, after mixing and clamping.
    float Left() const { return pad->GetVibration(0); }
    float Right() const { return pad->GetVibration(1); }

    RumbleManager* rumble = nullptr;
};
}  // namespace

TEST_F(RumbleManagerTest, AOneShotSoundsUntilItsHeadPassesTheEndAndThenReportsItsEnd)
{
    Start();
    std::vector<RumbleFilePlayer*> finished;
    engine::Subscription listening = RumbleManager::OnOneShotFinished.Subscribe(
        [&](RumbleFilePlayer* player) { finished.push_back(player); });
    const RumbleManager::Player shot = rumble->PlayOneShot(File(0.1f, 0.4f));
    ASSERT_NE(shot, nullptr);
    // Heads at the start of each 0.03 s frame. The end is tested before the head moves on: the
    // fourth step still sounds at 0.09 and leaves the head at 0.12, and the fifth finds it past
    // 0.1 and ends the shot.
    const float heads[] = {0.0f, 0.03f, 0.06f, 0.09f};
    for (const float head : heads)
    {
        SCOPED_TRACE(head);
        EXPECT_NEAR(shot->playbackHead, head, 1e-5f);
        Step(1, 0.03);
        EXPECT_FLOAT_EQ(Left(), 0.4f);
        EXPECT_FLOAT_EQ(Right(), 0.4f);
        EXPECT_TRUE(finished.empty());
    }
    Step(1, 0.03);  // head 0.12
    ASSERT_EQ(finished.size(), 1u);
    // The manager has dropped the player by now. The handle kept in shot is what still allows the
    // comparison.
    EXPECT_EQ(finished[0], shot.get());
    EXPECT_TRUE(rumble->oneShotRumbles().empty());
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    // A missing file gives no player. This is what lets events without a file pass quietly in the
    // tests below.
    EXPECT_EQ(rumble->PlayOneShot(nullptr), nullptr);
}

TEST_F(RumbleManagerTest, OneShotsAndLoopsMixIntoThePadMotorsEveryFrame)
{
    Start();
    const RumbleManager::Player loop = rumble->PlayLooping(File(1.0f, 0.3f));
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(Left(), 0.3f);
    rumble->PlayOneShot(File(0.05f, 0.4f));
    Step(1, 0.02);
    // The loop and the shot add up: 0.3 + 0.4 = 0.7.
    EXPECT_FLOAT_EQ(Left(), 0.7f);
    rumble->PlayOneShot(File(0.05f, 0.6f));
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(Left(), 1.0f);  // 0.3 + 0.4 + 0.6, clamped
    // At 0.02 s a frame, a 0.05 s shot sounds at heads 0, 0.02 and 0.04 and is dropped at 0.06.
    // The second shot has sounded once, so three more frames are just enough.
    Step(3, 0.02);                  // both one-shots have ended
    EXPECT_FLOAT_EQ(Left(), 0.3f);
    loop->volume = 0.5f;
    Step(1, 0.02);
    // The volume scales the file's strength: 0.5 * 0.3 = 0.15. It is read every frame, so changing
    // it on a running player is enough.
    EXPECT_FLOAT_EQ(Left(), 0.15f);
    rumble->StopLooping(loop);
    rumble->StopLooping(loop);  // a second stop finds nothing
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    EXPECT_FALSE(rumble->IsLooping(loop));
}

TEST_F(RumbleManagerTest, ALoopWrapsItsHeadAfterALongFrame)
{
    Start();
    const RumbleManager::Player loop = rumble->PlayLooping(File(1.0f, 0.3f));
    // Two and a half lengths of the 1 s file, as though one frame had taken that long.
    loop->playbackHead = 2.5f;
    Step(1, 0.02);
    // Whole lengths are taken off and the rest is kept: 2.5 becomes 0.5, and the frame adds 0.02.
    // Going back to zero would give 0.02 here.
    EXPECT_NEAR(loop->playbackHead, 0.52f, 1e-5f);
    EXPECT_FLOAT_EQ(Left(), 0.3f);
}

TEST_F(RumbleManagerTest, SwitchingVibrationOffStopsTheMotorsAtOnceAndHoldsThePlayers)
{
    Start();
    const RumbleManager::Player loop = rumble->PlayLooping(File(1.0f, 0.5f));
    Step(2, 0.02);
    ASSERT_FLOAT_EQ(Left(), 0.5f);
    // Remembered to show that the players are held and not run on silently while vibration is off.
    const float head = loop->playbackHead;
    // With an argument the function sets the switch, without one it reads it. The motors must be
    // still before another frame has run.
    RumbleManager::RumbleEnabled(false);
    EXPECT_FALSE(RumbleManager::RumbleEnabled());
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    Step(5, 0.02);
    EXPECT_FLOAT_EQ(Left(), 0.0f);
    EXPECT_FLOAT_EQ(loop->playbackHead, head);
    RumbleManager::RumbleEnabled(true);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(Left(), 0.5f);
    EXPECT_TRUE(RumbleManager::IsRumbleSupportedOnPlatform());
}

TEST_F(RumbleManagerTest, PushingIntoABlockLoopsThePushbackRumbleAtTheElasticStrength)
{
    Start();
    // Both directions get a file, so the missing backwards player at the end is due to the
    // direction of the push and not to a missing file.
    rumble->pushbackForwards = File(0.5f, 1.0f);
    rumble->pushbackBackwards = File(0.5f, 1.0f);
    auto* pushback = rumble->GetGameObject()->AddComponent<holms::PushbackRumble>();
    holms::StageTimeBlockers::instance()->CreateTimeBlock(holms::TimeType::StageTime,
                                                          holms::Direction::Forwards, 1.0f, 1.0f);
    Step(1, 0.02);
    EXPECT_EQ(pushback->pushbackForwardsRumblePlayer, nullptr);  // at 0 s nowhere near the zone
    Stick(1.0f);
    float strongest = 0.0f;
    for (int frame = 0; frame < 200; ++frame)
    {
        Step(1, 0.02);
        // The strength is negative when pushing forwards into a block, hence the minus signs. Once
        // past the minimum, a strength of -0.4 would have to give a volume of 0.4.
        const float strength = holms::HolmInputManager::GetElasticStrength();
        if (strength <= -holms::PushbackRumble::MIN_PUSHBACK)
        {
            ASSERT_TRUE(rumble->IsLooping(pushback->pushbackForwardsRumblePlayer));
            EXPECT_FLOAT_EQ(pushback->pushbackForwardsRumblePlayer->volume, -strength);
        }
        strongest = std::max(strongest, Left());
    }
    // Shows that the push did reach the pad. If the strength stayed below the minimum for all 200
    // frames, the checks inside the loop would not have run at all.
    EXPECT_GT(strongest, 0.1f);
    EXPECT_EQ(pushback->pushbackBackwardsRumblePlayer, nullptr);

    // A loading screen drops the loop; the next frame's push starts a new one.
    const RumbleManager::Player before = pushback->pushbackForwardsRumblePlayer;
    // The loop must be gone as soon as the event is raised. The stick is still held forwards,
    // which is why the next frame starts a new player.
    holms::GameLoadingScreen::OnGameLoadingScreenShown.Raise(nullptr);
    EXPECT_FALSE(rumble->IsLooping(before));
    Step(1, 0.02);
    EXPECT_TRUE(rumble->IsLooping(pushback->pushbackForwardsRumblePlayer));
    EXPECT_NE(pushback->pushbackForwardsRumblePlayer, before);

    // Blocked input stops it.
    input->BlockInput(holms::InputManager::BlockReason::CINEMATIC);
    Step(2, 0.02);
    // The handle is cleared along with the loop, so a later push would not be taken for one that
    // is still running.
    EXPECT_EQ(pushback->pushbackForwardsRumblePlayer, nullptr);
    EXPECT_TRUE(rumble->loopingRumbles().empty());
    EXPECT_FLOAT_EQ(Left(), 0.0f);
}

TEST_F(RumbleManagerTest, GameEventsPlayTheirFiles)
{
    Start();
    // The other files stay empty, so an event that asks for one of them must add nothing.
    rumble->activateBeacon = File(1.0f, 0.2f);
    rumble->screenShake = File(1.0f, 0.2f);
    rumble->snapshotResolve = File(1.0f, 1.0f);

    holms::EndBeacon::OnEndBeaconSequenceStarted.Raise();
    EXPECT_EQ(rumble->oneShotRumbles().size(), 1u);
    rumble->OnLanternPlaced(nullptr);  // neither the beacon nor a light bridge
    rumble->OnLightReceived();         // no file set: nothing
    EXPECT_EQ(rumble->oneShotRumbles().size(), 1u);

    holms::ShakeCameraSettings shake;
    // The setting travels with each shake, so the same event can come with a rumble or without
    // one.
    shake.supressRumble = true;
    holms::ShakeCameraSettings::OnShakeStarted.Raise(shake);
    EXPECT_EQ(rumble->oneShotRumbles().size(), 1u);
    shake.supressRumble = false;
    holms::ShakeCameraSettings::OnShakeStarted.Raise(shake);
    EXPECT_EQ(rumble->oneShotRumbles().size(), 2u);

    // The first value above zero starts a loop. Later ones change the volume of that same player,
    // so 0.75 must not start a second loop, and 0 stops it.
    holms::HolmConstellation::OnSnapshotResolutionChanged.Raise(0.25f);
    const RumbleManager::Player resolve = rumble->snapshotResolvePlayer;
    holms::HolmConstellation::OnSnapshotResolutionChanged.Raise(0.75f);
    ASSERT_EQ(rumble->snapshotResolvePlayer, resolve);
    EXPECT_FLOAT_EQ(resolve->volume, 0.75f);
    holms::HolmConstellation::OnSnapshotResolutionChanged.Raise(0.0f);
    EXPECT_EQ(rumble->snapshotResolvePlayer, nullptr);
    EXPECT_FALSE(rumble->IsLooping(resolve));
    holms::HolmConstellation::OnSnapshotResolutionChanged.Raise(0.5f);
    // The finished snapshot stops the loop too, even though the last resolution reported was 0.5.
    holms::HolmConstellation::OnSnapshotResolve.Raise();
    EXPECT_TRUE(rumble->loopingRumbles().empty());
}

TEST_F(RumbleManagerTest, TheLanternAndLightBridgeEventsPlayTheirFilesUntilTheManagerIsGone)
{
    Start();
    auto* lantern = engine::GameObject::Create("Lantern")->AddComponent<holms::Lantern>();
    auto* beacon = engine::GameObject::Create("Beacon")->AddComponent<holms::EndBeacon>();
    auto* bridge = engine::GameObject::Create("Bridge")->AddComponent<holms::InteractiveLightBridge>();
    // The six files have the same length and strength, so the cases compare which file is played
    // and not how it feels.
    rumble->activateLightBridge = File(1.0f, 0.1f);
    rumble->lanternPlacedOnBeacon = File(1.0f, 0.1f);
    rumble->lanternPlacedOnLightBridge = File(1.0f, 0.1f);
    rumble->lightReceive = File(1.0f, 0.1f);
    rumble->lightArrive = File(1.0f, 0.1f);
    rumble->lightAbsorb = File(1.0f, 0.1f);

    // Each case holds a way to trigger the event and the file that it must play.
    struct Case
    {
        const char* name;
        std::function<void()> raise;
        RumbleFile* expected;
    };
    // The expected files are read while the table is built, so they have to be assigned before it.
    // The lambdas use the local objects by reference, and those must last until the second round
    // at the end.
    const std::vector<Case> cases = {
        {"bridge switched on", [] { holms::InteractiveLightBridge::OnLightBridgeActivated.Raise(); },
         rumble->activateLightBridge.Get()},
        {"placed on the beacon", [&] { lantern->PlaceLantern(beacon); }, rumble->lanternPlacedOnBeacon.Get()},
        {"placed on a bridge", [&] { lantern->PlaceLantern(bridge); },
         rumble->lanternPlacedOnLightBridge.Get()},
        {"received light", [&] { holms::Lantern::OnReceivedLightGlobal.Raise(lantern); },
         rumble->lightReceive.Get()},
        {"light arrived", [&] { lantern->LightVisiblyArrived(); }, rumble->lightArrive.Get()},
        {"light absorbed", [] { holms::InteractiveVacuum::OnLightAbsorbed.Raise(); },
         rumble->lightAbsorb.Get()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No frame runs between the cases, so earlier shots stay in the list and each event has to
        // add exactly one.
        const size_t before = rumble->oneShotRumbles().size();
        c.raise();
        ASSERT_EQ(rumble->oneShotRumbles().size(), before + 1);
        EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), c.expected);
    }

    // The table is then played again without a manager. A subscription that outlived it would call
    // into a destroyed object there.
    engine::Object::DestroyImmediate(rumble->GetGameObject());
    rumble = nullptr;
    for (const Case& c : cases)
        c.raise();  // nobody listens: nothing reaches a dead manager
}

TEST_F(RumbleManagerTest, TheSafeHouseRumblesAPlacingOrAPickUpByWhetherItsHolderHasTheLantern)
{
    Start();
    rumble->placeLanternOnJumper = File(1.0f, 0.1f);
    rumble->pickupLanternFromJumper = File(1.0f, 0.1f);
    auto* safeHouse =
        engine::GameObject::Create("SafeHouse")->AddComponent<holms::InteractiveLanternSafeHouse>();
    auto* holder = engine::GameObject::Create("Stand")->AddComponent<holms::LanternHolder>();
    // The crate below is of the same type but is given no holder, for the case without one.
    safeHouse->lanternHolder.Reset(holder);
    auto* crate = engine::GameObject::Create("Crate")->AddComponent<holms::InteractiveLanternSafeHouse>();

    // The choice goes by the holder's state when the animation begins: with an empty holder the
    // lantern is being picked up.
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(safeHouse, nullptr);
    ASSERT_EQ(rumble->oneShotRumbles().size(), 1u);
    EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), rumble->pickupLanternFromJumper.Get());
    // The same event on the same object now has to play the placing file, as the holder has a
    // lantern.
    holder->lantern.Reset(engine::GameObject::Create("Lantern")->AddComponent<holms::Lantern>());
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(safeHouse, nullptr);
    ASSERT_EQ(rumble->oneShotRumbles().size(), 2u);
    EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), rumble->placeLanternOnJumper.Get());
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(crate, nullptr);  // no holder
    // An object without a holder counts as one whose holder is empty.
    EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), rumble->pickupLanternFromJumper.Get());
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(nullptr, nullptr);
    // The crate made this three, and the event without an object adds nothing to it.
    EXPECT_EQ(rumble->oneShotRumbles().size(), 3u);
}

TEST_F(RumbleManagerTest, AChimeAndAGlitchPanelRumbleTheirOwnFilesWhenACharacterBeginsToUseThem)
{
    Start();
    rumble->activateChime = File(1.0f, 0.1f);
    rumble->enterGlitchTime = File(1.0f, 0.1f);
    auto* chime = engine::GameObject::Create("Chime")->AddComponent<holms::InteractiveChime>();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<holms::InteractiveGlitchPanel>();
    auto* door = engine::GameObject::Create("Door")->AddComponent<holms::SimpleInteractiveObject>();

    // The event is the same for all objects, and the type of the object decides the file. The
    // plain door at the end has none and stays silent.
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(chime, nullptr);
    ASSERT_EQ(rumble->oneShotRumbles().size(), 1u);
    EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), rumble->activateChime.Get());
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(panel, nullptr);
    ASSERT_EQ(rumble->oneShotRumbles().size(), 2u);
    EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), rumble->enterGlitchTime.Get());
    holms::InteractiveObject::OnBeganCharacterInteractionAnimation.Raise(door, nullptr);  // other objects
    EXPECT_EQ(rumble->oneShotRumbles().size(), 2u);
}

TEST_F(RumbleManagerTest, TriggersPlayTheirFilesOnce)
{
    Start();
    rumble->menuSubmit = File(1.0f, 0.2f);
    rumble->menuCancel = File(1.0f, 0.2f);
    auto* object = engine::GameObject::Create("Buttons");
    auto* submit = object->AddComponent<engine::Button>();
    auto* cancel = engine::GameObject::Create("Back")->AddComponent<engine::Button>();
    // The button is assigned before the step below, in which the component starts and subscribes
    // to it.
    object->AddComponent<holms::ButtonSubmitRumble>()->button = submit;
    cancel->GetGameObject()->AddComponent<holms::ButtonCancelRumble>()->button = cancel;
    auto* onEvent = object->AddComponent<holms::RumbleOnEvent>();
    onEvent->rumbleFile = File(1.0f, 0.2f);
    onEvent->delay = 0.1f;
    Step(1, 0.02);  // the button rumbles listen from their start

    submit->onClick.Raise();
    cancel->onClick.Raise();
    // Both clicks add their player at once, in the order of the clicks, which the two indices
    // below rely on.
    ASSERT_EQ(rumble->oneShotRumbles().size(), 2u);
    EXPECT_EQ(rumble->oneShotRumbles()[0]->rumbleFile.Get(), rumble->menuSubmit.Get());
    EXPECT_EQ(rumble->oneShotRumbles()[1]->rumbleFile.Get(), rumble->menuCancel.Get());

    onEvent->DoRumble();
    // Four frames make 0.08 s, short of the 0.1 s delay. The two after them make 0.12 s and pass
    // it.
    Step(4, 0.02);
    EXPECT_EQ(rumble->oneShotRumbles().size(), 2u);
    Step(2, 0.02);
    ASSERT_EQ(rumble->oneShotRumbles().size(), 3u);
    // The files last 1 s, so the two button shots are still in the list and the delayed one comes
    // third.
    EXPECT_EQ(rumble->oneShotRumbles()[2]->rumbleFile.Get(), onEvent->rumbleFile.Get());
}

TEST_F(RumbleManagerTest, MenuRumbleRequestsPlayTheirFilesOnceOnTheRegisteredManagerOnly)
{
    using Kind = holms::MenuRumble::Kind;
    Start();
    rumble->menuNavigate = File(1.0f, 0.2f);
    rumble->menuCancel = File(1.0f, 0.2f);
    rumble->menuToggleOn = File(1.0f, 0.2f);
    rumble->menuToggleOff = File(1.0f, 0.2f);
    // Pairs each kind with the manager's field that it should play. A pointer to member lets one
    // loop read the file from the manager for all four.
    const struct
    {
        Kind kind;
        engine::Ref<RumbleFile> RumbleManager::*file;
    } cases[] = {{Kind::Navigate, &RumbleManager::menuNavigate},
                 {Kind::Cancel, &RumbleManager::menuCancel},
                 {Kind::ToggleOn, &RumbleManager::menuToggleOn},
                 {Kind::ToggleOff, &RumbleManager::menuToggleOff}};
    size_t played = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.kind));
        holms::MenuRumble::Play(c.kind);
        // The count is raised and checked in one go: no frame runs, so no shot ends and each
        // request adds exactly one.
        ASSERT_EQ(rumble->oneShotRumbles().size(), ++played);
        EXPECT_EQ(rumble->oneShotRumbles().back()->rumbleFile.Get(), (rumble->*c.file).Get());
    }

    // A second manager is refused and lives to the end of the frame, listening like the first.
    engine::test::LogCapture log;
    auto* refused = engine::GameObject::Create("Rumble 2")->AddComponent<RumbleManager>();
    // Without a file of its own the second manager could not play anything, and its empty list
    // below would prove nothing.
    refused->menuCancel = File(1.0f, 0.2f);
    holms::MenuRumble::Play(Kind::Cancel);
    // Both managers hear the request, but just the registered one acts on it, so the rumble is not
    // doubled.
    EXPECT_EQ(rumble->oneShotRumbles().size(), played + 1);
    EXPECT_TRUE(refused->oneShotRumbles().empty());
}
