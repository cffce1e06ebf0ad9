/*
 * Runs the end beacon through its sequence: Odile arrives with a lit lantern, a cinematic starts,
 * the beacon lights, and the lantern's light then flies to it. The fixture builds the beacon, its
 * zone and the lantern, and writes the events into a shared log, which TakeLog hands over and
 * empties, so each check sees what happened since the last one. Tests adjust the beacon first,
 * then call StartWithFrames, and light the lantern before jumping to the zone. Further tests cover
 * holds, the choice of active beacon, mirrors and the tool entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "flow/GameStateManager.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "input/InputManager.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/EndBeaconMirror.h"
#include "stagetime/controllers/StageTimeController_Cinematic.h"
#include "stagetime/holds/StageTimeHold.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;

// The beacon's zone is a marker at 20 m, where Odile with a lit lantern uses it by herself; its
// interaction point (and the point where stage time is blocked before it) is a hold's approach at
// 22 m, which the five seconds of cinematic (10 m) carry her past.
class EndBeaconTest : public test::LightTestRig
{
protected:
    // The rig's own SetUp must come first: the path, the lantern's holder and the subscriptions
    // used below belong to it.
    void SetUp() override
    {
        LightTestRig::SetUp();
        input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
        engine::GameObject* object = engine::GameObject::Create("Beacon");
        object->GetTransform()->SetPosition(engine::Vector3(20.0f, 0.0f, 0.0f));
        beacon = object->AddComponent<EndBeacon>();
        absorb = engine::GameObject::Create("BeaconTop")->GetTransform();
        beacon->aborbsLightHere.Reset(absorb);
        beacon->absorbLightDelay = 0.25f;
        beacon->cinematic.smoothing = AnimationCurveUtils::Linear();
        // One hold serves as all three points. At 10 m in five seconds Odile moves 2 m a second,
        // so she reaches it one second after using the beacon at 20 m.
        point = AddMarker<StageTimeHold>("BeaconPoint", path, 22.0f);
        beacon->interactionPoint.interactionPoint.hold.Reset(point);
        beacon->interactionPoint.blockPoint.hold.Reset(point);
        beacon->interactionPoint.unInteractiveBlockPoint.hold.Reset(point);
        MakeZone(beacon, 20.0f);
        MakeLantern(odileHolder);

        // The started, lit and placed events belong to their classes and not to one object, so
        // another beacon or lantern would be logged too; the igniter event is this beacon's own.
        // The subscriptions are stored because the callbacks use the fixture.
        subscriptions.push_back(
            EndBeacon::OnEndBeaconSequenceStarted.Subscribe([this] { log.push_back("started"); }));
        subscriptions.push_back(
            EndBeacon::OnBeaconLit.Subscribe([this](EndBeacon*) { log.push_back("lit"); }));
        subscriptions.push_back(beacon->OnIgniterChanged.Subscribe([this] { log.push_back("igniter"); }));
        subscriptions.push_back(Lantern::OnPlacedLantern.Subscribe([this](Lantern*, InteractiveObject*)
                                                                   { log.push_back("placed"); }));
    }

    InputManager* input = nullptr;
    EndBeacon* beacon = nullptr;
    engine::Transform* absorb = nullptr;
    StageTimeHold* point = nullptr;
};
}  // namespace

TEST_F(EndBeaconTest, LightingTheBeaconRunsTheEndSequenceInItsOrderAndTheActBecomesTheOuttro)
{
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
    engine::GameObject::Create("GameState")->AddComponent<GameStateManager>();
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    // A Ref turns false once its object is destroyed, which is how the end of the test sees that
    // the glob is gone. A plain pointer could not tell.
    const engine::Ref<Elemental> glob(Glob());
    engine::test::LogCapture capture;

    JumpTo(TimeAt(20.0f));
    // Taken before more frames run, as the cinematic's end is measured from the moment of use.
    const float usedAt = Now();
    ASSERT_TRUE(beacon->isInteracting()) << "a holder with the lit lantern uses the beacon by itself";
    EXPECT_EQ(TakeLog(), (Log{"started"}));
    // Two separate reasons block the input at once. They are combined as integers because the
    // check compares the whole set of flags, and this matters later, when just one of them is
    // lifted.
    EXPECT_EQ(input->GetBlocked(), static_cast<InputManager::BlockReason>(
                                       static_cast<int32_t>(InputManager::BlockReason::INTERACTION) |
                                       static_cast<int32_t>(InputManager::BlockReason::CINEMATIC)));
    EXPECT_FALSE(beacon->interactionPoint.IsEnabled());
    auto* cinematic = manager->GetActiveTimeController<StageTimeController_Cinematic>();
    ASSERT_NE(cinematic, nullptr);
    EXPECT_FLOAT_EQ(cinematic->data.endTime, usedAt + 5.0f);

    // Lighting waits for the interaction point at 22 m and does not come with the use itself,
    // which is why "started" was alone in the log before.
    ASSERT_TRUE(StepUntil([this] { return beacon->IsLit(); }));
    EXPECT_EQ(TakeLog(), (Log{"lit", "igniter"}));
    EXPECT_EQ(acts->currentAct(), Act::LevelOuttro);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Message, "EndBeacon_OnIgniterChanged(True)"))
        << capture.Describe();
    EXPECT_TRUE(lantern->IsLit()) << "the light leaves after the absorb delay";

    // The absorb delay of 0.25 s runs from the lighting, so the "placed" event must come within a
    // few frames, together with the lantern going dark.
    ASSERT_TRUE(StepUntil([this] { return !log.empty(); }, 4));
    EXPECT_EQ(TakeLog(), (Log{"placed"}));
    EXPECT_FALSE(lantern->IsLit());
    EXPECT_EQ(glob->facade()->holder(), StarLightGlob::LightHolder::Beacon);

    // The end of the cinematic removes its own reason from the block and leaves the interaction's.
    // The glob has finished its flight by then and has been destroyed.
    ASSERT_TRUE(StepUntil(
        [this] { return manager->GetActiveTimeController<StageTimeController_Cinematic>() == nullptr; }));
    EXPECT_EQ(input->GetBlocked(), InputManager::BlockReason::INTERACTION)
        << "the beacon never lifts its block";
    EXPECT_FALSE(glob);
    EXPECT_TRUE(TakeLog().empty()) << "each event once";
    EXPECT_FALSE(beacon->IsInteractable(odile.controller));
}

TEST_F(EndBeaconTest, ACinematicThatEndsBeforeThePointLightsTheBeaconOnceAndThePassingStillTakesTheLight)
{
    beacon->cinematicDuration = 1.0f;
    // One second of cinematic carries Odile 2 m, to 22 m at most: the cinematic's end comes first.
    beacon->interactionPoint.interactionPoint.hold.Reset(AddMarker<StageTimeHold>("FarPoint", path, 30.0f));
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    JumpTo(TimeAt(20.0f));
    EXPECT_EQ(TakeLog(), (Log{"started"}));

    ASSERT_TRUE(StepUntil(
        [this] { return manager->GetActiveTimeController<StageTimeController_Cinematic>() == nullptr; }));
    EXPECT_TRUE(beacon->IsLit());
    EXPECT_EQ(TakeLog(), (Log{"lit", "igniter"}));
    EXPECT_TRUE(lantern->IsLit());

    // From 22 m to 30 m takes four seconds at 2 m a second, so ten are enough to pass the point.
    // The passing still starts the absorb delay, hence the extra frames.
    JumpTo(Now() + 10.0f);
    ASSERT_TRUE(StepUntil([this] { return !lantern->IsLit(); }, 8));
    EXPECT_EQ(TakeLog(), (Log{"placed"})) << "lit once, the light still taken";
}

TEST_F(EndBeaconTest, WithoutAnAbsorbPointTheLanternKeepsItsLight)
{
    // Without a target the light has nowhere to fly, so the sequence runs to its end with no
    // "placed" event.
    beacon->aborbsLightHere.Reset();
    StartWithFrames();
    lantern->LightNoEase(nullptr);
    JumpTo(TimeAt(20.0f));
    ASSERT_TRUE(StepUntil(
        [this] { return manager->GetActiveTimeController<StageTimeController_Cinematic>() == nullptr; }));
    EXPECT_TRUE(beacon->IsLit());
    EXPECT_TRUE(lantern->IsLit());
    EXPECT_EQ(TakeLog(), (Log{"started", "lit", "igniter"}));
}

TEST_F(EndBeaconTest, WhileDarkTheHoldsAndTheBlockFollowWhetherOdileCanUseTheBeacon)
{
    // Two holds at different places show which one is in force: the uninteractive one while the
    // beacon can't be used, the primary one once it can.
    auto* primary = AddMarker<StageTimeHold>("Primary", path, 19.0f);
    auto* uninteractive = AddMarker<StageTimeHold>("Uninteractive", path, 17.0f);
    beacon->primaryHold.Reset(primary);
    beacon->uninteractiveHold.Reset(uninteractive);
    StartWithFrames();
    EXPECT_FALSE(beacon->IsInteractable(odile.controller)) << "the lantern is empty";
    EXPECT_FALSE(primary->isActivated());
    EXPECT_TRUE(uninteractive->isActivated());
    // A refused use returns false and must leave no trace in the log.
    EXPECT_FALSE(beacon->DoInteract(odile.controller));
    EXPECT_TRUE(TakeLog().empty());

    lantern->LightNoEase(nullptr);
    // The holds are switched during the beacon's frame and not by the lantern, so one frame has to
    // pass after the lighting.
    Step(1, kFrame);
    EXPECT_TRUE(primary->isActivated());
    EXPECT_FALSE(uninteractive->isActivated());
}

TEST_F(EndBeaconTest, TheActiveBeaconIsTheFirstStartedThatStillExistsAndMirrorsFollowIt)
{
    // The fixture's beacon exists already, but a beacon counts only after it has started.
    EXPECT_EQ(EndBeacon::GetActiveBeacon(), nullptr);
    engine::GameObject* top = engine::GameObject::Create("Top");
    top->GetTransform()->SetPosition(engine::Vector3(20.0f, 3.0f, 0.0f));
    engine::GameObject* shot = engine::GameObject::Create("Shot");
    beacon->topTransform.Reset(top->GetTransform());
    beacon->lightShotTransform.Reset(shot->GetTransform());
    auto* second = engine::GameObject::Create("Second")->AddComponent<EndBeacon>();
    auto* mirror = engine::GameObject::Create("Mirror")->AddComponent<EndBeaconMirror>();
    StartWithFrames();
    EXPECT_EQ(EndBeacon::GetActiveBeacon(), beacon);
    ASSERT_NE(mirror->topTransform.Get(), nullptr);
    EXPECT_EQ(mirror->topTransform->GetGameObject()->GetName(), "Top(Mirror)");
    EXPECT_EQ(mirror->lightTransform->GetGameObject()->GetName(), "Shot(Mirror)");
    // The mirror's own object and its child take over the positions of the beacon and its top
    // during a frame.
    Step(1, kFrame);
    EXPECT_EQ(mirror->topTransform->GetPosition(), engine::Vector3(20.0f, 3.0f, 0.0f));
    EXPECT_EQ(mirror->GetTransform()->GetPosition(), engine::Vector3(20.0f, 0.0f, 0.0f));

    // Renamed targets: the mirror keeps its children and names them anew.
    engine::Transform* kept = mirror->topTransform.Get();
    top->SetName("Crown");
    // The search goes by the children the mirror already holds and not by name, since
    // "Top(Mirror)" no longer matches a target called "Crown". Otherwise it would make a second
    // child.
    mirror->FindMimicChildren();
    EXPECT_EQ(mirror->topTransform.Get(), kept);
    EXPECT_EQ(kept->GetGameObject()->GetName(), "Crown(Mirror)");

    // Destroying takes effect with the next frame, after which the second beacon moves up; once
    // both are gone the answer is null again.
    engine::Object::Destroy(beacon->GetGameObject());
    Step(1, kFrame);
    EXPECT_EQ(EndBeacon::GetActiveBeacon(), second);
    engine::Object::Destroy(second->GetGameObject());
    Step(1, kFrame);
    EXPECT_EQ(EndBeacon::GetActiveBeacon(), nullptr);
}

TEST_F(EndBeaconTest, TheLightOrbShowsWhenLitAndTheToolEntryFinishesTheLevelAtOnce)
{
    engine::GameObject* orb = engine::GameObject::Create("Orb");
    orb->SetActive(false);
    // The empty entry checks that a missing object in the list is passed over.
    beacon->trailsToDisableOnTakeover = {engine::Ref<engine::GameObject>(orb), {}};
    StartWithFrames();
    // No frame is stepped, so all three events must come from within the call. The lantern was not
    // lit, so there is no light to place.
    beacon->HackEditorEndLevel();
    EXPECT_EQ(TakeLog(), (Log{"started", "lit", "igniter"}));
    EXPECT_TRUE(orb->GetActiveSelf());
    EXPECT_TRUE(input->IsBlocked());
    // The beacon is already lit, so a repeated call raises nothing.
    beacon->HackEditorEndLevel();
    EXPECT_TRUE(TakeLog().empty());
    EndLevelFromAnimation::OnTriggeredEndLevel.Raise();  // the level's end animation fired
    EXPECT_FALSE(orb->GetActiveSelf());
}

}  // namespace holms
