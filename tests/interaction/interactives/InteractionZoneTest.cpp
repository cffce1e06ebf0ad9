#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "input/InputManager.h"
#include "interaction/interactives/AutoInteractionZone.h"
#include "interaction/interactives/InteractionTriggerZone.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/interactives/SplineVolumeInteractionZone.h"
#include "interaction/interactives/StageTimeInteractiveObject.h"
#include "interaction/triggers/SceneVolume.h"
#include "tests/interaction/interactives/InteractionTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;
using test::TestInteractiveObject;

/// Usable, but its action refuses the first two times.
class Reluctant : public TestInteractiveObject
{
public:
    bool DoInteract(StageTimeObjectController* controller) override
    {
        return TestInteractiveObject::DoInteract(controller) && actions > 2;
    }
};

// Odile walks the path at 2 m/s of stage time from 2 m; a lever's zone is a marker at 10 m whose full
// strength reaches half a metre either side.
class InteractionZoneTest : public test::InteractionTestRig
{
protected:
    void SetUp() override
    {
        InteractionTestRig::SetUp();
        lever = MakeObject("Lever");
        zone = MakeZone("LeverZone", lever, 10.0f);
        marker = zone->zone.Get();
        Record(lever);
        RecordStatics();
    }

    /// Odile's place for a stage time.
    static float TimeAt(float x) { return (x - 2.0f) / kPropSpeed; }

    TestInteractiveObject* lever = nullptr;
    SplineMarker* marker = nullptr;
    InteractionZone* zone = nullptr;
};
}  // namespace

TEST_F(InteractionZoneTest, ACharacterWalkingThroughIsOfferedTheObjectOnceAndTheOfferEndsWhenSheLeaves)
{
    StartLevel();
    EXPECT_TRUE(TakeLog().empty());
    JumpTo(TimeAt(10.0f));
    EXPECT_EQ(TakeLog(), (Log{"near 1.00 usable Odile", "state Odile", "offer Odile"}));
    EXPECT_EQ(zone->GetActivatingController(), odile.controller);
    EXPECT_TRUE(zone->IsInteractive());
    EXPECT_TRUE(lever->isInteractive());
    EXPECT_FLOAT_EQ(zone->GetActiveStrength(), 1.0f);
    Step(3, kDt);
    EXPECT_TRUE(TakeLog().empty());

    JumpTo(TimeAt(22.0f));
    EXPECT_EQ(TakeLog(), (Log{"near 0.00 unusable Odile", "end offer Odile", "state Odile"}));
    EXPECT_EQ(zone->GetActivatingController(), nullptr);
    EXPECT_EQ(zone->nearestController(), nullptr);
    EXPECT_FALSE(lever->isInteractive());
}

TEST_F(InteractionZoneTest, OnlyAStrengthAboveFullActivatesWeakerOnesAreNearby)
{
    marker->SetSplinePosition(SplinePosition(path, 2.0f));
    marker->curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.999f);
    StartLevel();
    EXPECT_EQ(zone->GetActivatingController(), nullptr);
    ASSERT_TRUE(zone->nearestControllerWeight());
    EXPECT_FLOAT_EQ(zone->nearestControllerWeight()->second, 0.999f);
    EXPECT_EQ(TakeLog(), (Log{"near 1.00 usable Odile"}));

    marker->curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 0.9991f);
    Step(1, kDt);
    EXPECT_EQ(zone->GetActivatingController(), odile.controller);
    // A change of weight alone is reported with the new weight.
    EXPECT_EQ(TakeLog(), (Log{"near 1.00 usable Odile", "state Odile", "offer Odile"}));
}

TEST_F(InteractionZoneTest, BlockedInputEndsTheOfferAndReportsTheCharacterAsUnableToUseIt)
{
    auto* input = engine::GameObject::Create("Input")->AddComponent<InputManager>();
    StartLevel();
    JumpTo(TimeAt(10.0f));
    TakeLog();
    input->BlockInput(InputManager::BlockReason::CINEMATIC);
    Step(1, kDt);
    EXPECT_EQ(TakeLog(), (Log{"near 0.00 unusable Odile", "near 1.00 unusable Odile", "end offer Odile",
                              "state Odile"}));
    EXPECT_EQ(zone->nearestController(), odile.controller);
    input->UnblockInput(InputManager::BlockReason::CINEMATIC);
    Step(1, kDt);
    EXPECT_EQ(TakeLog(), (Log{"near 1.00 usable Odile", "state Odile", "offer Odile"}));
}

TEST_F(InteractionZoneTest, AClearedSelectionIsOfferedAgainAndASwitchedOffZoneFindsNobody)
{
    int deactivated = 0;
    subscriptions.push_back(zone->OnDeactivated.Subscribe([&] { ++deactivated; }));
    StartLevel();
    JumpTo(TimeAt(10.0f));
    TakeLog();

    zone->ClearSelection();
    EXPECT_EQ(zone->GetActivatingController(), nullptr);
    EXPECT_EQ(TakeLog(), (Log{"end offer Odile", "state Odile"}));
    Step(1, kDt);
    EXPECT_EQ(TakeLog(), (Log{"state Odile", "offer Odile"}));

    zone->SetIsActivated(false);
    EXPECT_EQ(deactivated, 1);
    Step(1, kDt);
    EXPECT_EQ(TakeLog(), (Log{"near 0.00 unusable Odile", "end offer Odile", "state Odile"}));
    Step(1, kDt);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(InteractionZoneTest, TiesGoToTheFirstControllerAndANewOneIsOfferedWithoutEndingTheOldOffer)
{
    struct Case
    {
        const char* name;
        float odileAt;
        float cassorAt;
        Log atStart;
        Log afterAStep;
    };
    // Full strength from 9 m to 11 m; a step of 0.3 s moves both 0.6 m.
    const Case cases[] = {
        {"both inside", 9.4f, 10.2f, {"near 1.00 usable Odile", "state Odile", "offer Odile"}, {}},
        {"one arrives as the other leaves",
         8.5f,
         10.8f,
         {"near 1.00 usable Cassor", "state Cassor", "offer Cassor"},
         {"near 0.00 unusable Cassor", "near 1.00 usable Odile", "offer Odile"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetWorld();
        SetUp();
        AddCharacter("Cassor", path, c.cassorAt, CharacterIdentifier::Cassor);
        // Odile's spawn marker is the level's first.
        markers.front()->SetSplinePosition(SplinePosition(path, c.odileAt));
        marker->curve = engine::AnimationCurve::Constant(-1.0f, 1.0f, 1.0f);
        StartLevel();
        EXPECT_EQ(TakeLog(), c.atStart);
        Jump(0.3f);
        EXPECT_EQ(TakeLog(), c.afterAStep);
        EXPECT_EQ(zone->GetActivatingController(), odile.controller);
    }
}

TEST_F(InteractionZoneTest, AnObjectThatAsksForAutomaticUseIsUsedOncePerArrival)
{
    lever->autoActivate = true;
    StartLevel();
    JumpTo(TimeAt(10.0f));
    EXPECT_EQ(lever->actions, 1);
    EXPECT_TRUE(lever->isInteracting());
    // Through the use and well after it, standing in the zone does not set the object off again, and it
    // is never offered.
    Step(30, kDt);
    EXPECT_FALSE(lever->isInteracting());
    EXPECT_EQ(lever->actions, 1);
    for (const std::string& line : TakeLog())
        EXPECT_NE(line, "offer Odile");

    JumpTo(TimeAt(22.0f));
    Step(1, kDt);
    JumpTo(TimeAt(10.0f));
    EXPECT_EQ(lever->actions, 2);
}

TEST_F(InteractionZoneTest, AFailedAutomaticUseIsTriedAgainOnTheNextUpdate)
{
    auto* reluctant = engine::GameObject::Create("Reluctant")->AddComponent<Reluctant>();
    reluctant->autoActivate = true;
    zone->targetObject.Reset(reluctant);
    StartLevel();
    JumpTo(TimeAt(10.0f));
    Step(2, kDt);
    EXPECT_EQ(reluctant->actions, 3);
    EXPECT_TRUE(reluctant->isInteracting());
    Step(30, kDt);
    EXPECT_EQ(reluctant->actions, 3);
}

TEST_F(InteractionZoneTest, ATriggerZonesNearbyWeightFallsFromItsSurfaceToTheEdgeOfItsBuffer)
{
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->GetTransform()->SetPosition(engine::Vector3(30.0f, 0.0f, 0.0f));
    box->size = engine::Vector3(2.0f);
    auto* trigger = Drive(engine::GameObject::Create("BoxZone")->AddComponent<InteractionTriggerZone>());
    trigger->targetObject.Reset(lever);
    trigger->collider.Reset(box);
    trigger->bufferSize = 4.0f;
    StartLevel();
    // The box's near face is at 29 m; the marker zone at 10 m is left behind first.
    JumpTo(TimeAt(24.0f));
    TakeLog();
    struct Case
    {
        float x;
        Log expected;
    };
    const Case cases[] = {
        {24.0f, {}},
        {26.0f, {"near 0.25 usable Odile"}},
        {28.0f, {"near 0.75 usable Odile"}},
        {30.0f, {"near 1.00 usable Odile", "state Odile", "offer Odile"}},
        {36.0f, {"near 0.00 unusable Odile", "end offer Odile", "state Odile"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        JumpTo(TimeAt(c.x));
        EXPECT_EQ(TakeLog(), c.expected);
    }
}

TEST_F(InteractionZoneTest, AnAutomaticZoneNudgesAndUsesOnEveryCrossingButNotOnALoop)
{
    auto* crossing = Drive(engine::GameObject::Create("AutoZone")->AddComponent<AutoInteractionZone>());
    crossing->marker.Reset(marker);
    crossing->targetObject.Reset(lever);
    crossing->controllersOnSpline = {odile.controller};
    zone->SetIsActivated(false);
    StartLevel();
    JumpTo(TimeAt(8.0f));
    EXPECT_EQ(lever->actions, 0);

    struct Case
    {
        const char* name;
        float x;
        int actions;
        float offset;
    };
    // The clock's catch-up takes 0.2 s; some still frames let it finish.
    const Case cases[] = {
        {"forwards", 12.0f, 1, 0.05f},       {"back", 8.0f, 2, 0.0f},       {"no crossing", 1.0f, 2, 0.0f},
        {"forwards again", 11.0f, 3, 0.05f}, {"back again", 8.0f, 4, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        JumpTo(TimeAt(c.x));
        Step(20, kDt);
        EXPECT_EQ(lever->actions, c.actions);
        EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), c.offset, 1e-4f);
    }

    // From 8 m to 36 m is more than 0.6 of the path in one update: taken for a loop, not a crossing.
    {
        engine::test::LogCapture capture;
        JumpTo(TimeAt(36.0f));
        Step(20, kDt);
        EXPECT_EQ(lever->actions, 4);
        EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), 0.0f, 1e-4f);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Message, "Odile Looped over AutoZone!"))
            << capture.Describe();
    }

    // Switched off, it still nudges the clock but uses nothing.
    JumpTo(TimeAt(20.0f));
    JumpTo(TimeAt(8.0f));
    Step(20, kDt);
    ASSERT_EQ(lever->actions, 5);
    EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), -0.05f, 1e-4f);
    crossing->SetIsActivated(false);
    JumpTo(TimeAt(12.0f));
    Step(20, kDt);
    EXPECT_EQ(lever->actions, 5);
    EXPECT_NEAR(odile.controller->GetVirtualTimeOffset(), 0.0f, 1e-4f);
}

TEST_F(InteractionZoneTest, ACarriedObjectIsUsableOnlyWhileItsCarrierIsAtAZonesNode)
{
    // A raft on a river along z = 10, carrying the lever; Odile stands in the zone at 10 m.
    engine::SplineNode* landing = MakeNode("Landing", engine::Vector3(10.0f, 0.0f, 10.0f));
    engine::Spline* river =
        MakeSplineThrough("River", {MakeNode("Source", engine::Vector3(0.0f, 0.0f, 10.0f)), landing,
                                    MakeNode("Mouth", engine::Vector3(20.0f, 0.0f, 10.0f))});
    StageTimeObjectController* raft = AddProp("Raft", river, 6.0f);
    // Odile stands still at the zone: her spawn marker (the first marker of the level) is moved there.
    odile.controller->startingSpeed = 0;
    markers.front()->SetSplinePosition(SplinePosition(path, 10.0f));
    lever->interactionAnimations = {{CharacterIdentifier::Odile, kReach}};
    auto* proxy = engine::GameObject::Create("Proxy")->AddComponent<StageTimeInteractiveObject>();
    proxy->movingInteactable.Reset(lever);
    proxy->controller.Reset(raft);
    proxy->interactableZones = {{landing, zone}};
    zone->targetObject.Reset(proxy);
    Record(proxy, "proxy ");
    engine::test::LogCapture capture;
    StartLevel();

    struct Case
    {
        float time;
        bool usable;
    };
    // The raft reaches the landing's half metre either side between 1.75 s and 2.25 s.
    const Case cases[] = {{0.0f, false}, {1.7f, false}, {1.8f, true}, {2.2f, true}, {2.3f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        JumpTo(c.time);
        EXPECT_EQ(proxy->IsInteractable(odile.controller), c.usable);
    }
    // The zone is switched off so that its offers stay out of the log.
    zone->SetIsActivated(false);
    JumpTo(2.0f);
    Step(1, kFrame);
    TakeLog();

    // The carried object runs its whole use with Odile's clip, then the proxy its own, which has no clip.
    ASSERT_TRUE(proxy->Interact(odile.controller));
    EXPECT_EQ(TakeLog(), (Log{"interacted Odile", "began", "proxy interacted Odile"}));
    EXPECT_TRUE(lever->isInteracting());
    EXPECT_TRUE(odile.animator->IsPlayingRealTimeAnimation());
    Step(1, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"proxy moment Odile", "proxy state none"}));
    Step(1, kFrame);
    EXPECT_EQ(TakeLog(), (Log{"moment Odile"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0) << capture.Describe();
}

TEST_F(InteractionZoneTest, ACharacterInsideAVolumeUsesACarriedObjectInsideItAsOftenAsItIsUsable)
{
    // A raft on a river carries the lever; the volume holds 8 to 12 m of Odile's path, where she stands,
    // and 4 to 8 m of the river, which the raft crosses between 2 s and 4 s.
    engine::Spline* river = MakeLine("River", 30.0f);
    StageTimeObjectController* raft = AddProp("Raft", river, 0.0f);
    odile.controller->startingSpeed = 0;
    markers.front()->SetSplinePosition(SplinePosition(path, 10.0f));
    zone->SetIsActivated(false);
    auto* proxy = engine::GameObject::Create("Proxy")->AddComponent<StageTimeInteractiveObject>();
    proxy->movingInteactable.Reset(lever);
    proxy->controller.Reset(raft);
    auto* volume = engine::GameObject::Create("Volume")->AddComponent<SceneVolume>();
    SplineParamRange onPath(path, 0.0f, 0.0f);
    onPath.SetOffsetRange(FloatRange{8.0f, 12.0f});
    SplineParamRange onRiver(river, 0.0f, 0.0f);
    onRiver.SetOffsetRange(FloatRange{4.0f, 8.0f});
    volume->volume = SplineVolume({onPath, onRiver});
    auto* users = engine::GameObject::Create("Users")->AddComponent<SplineVolumeInteractionZone>();
    users->splineVolume.Reset(volume);
    users->controllers = {{}, engine::Ref<StageTimeObjectController>(odile.controller)};
    users->interactiveObjects = {engine::Ref<StageTimeInteractiveObject>(proxy), {}};
    StartLevel();
    EXPECT_EQ(users->controllers.size(), 1u);
    EXPECT_EQ(users->interactiveObjects.size(), 1u);

    JumpTo(1.0f);
    EXPECT_EQ(lever->actions, 0);
    JumpTo(3.0f);
    EXPECT_EQ(lever->actions, 1);
    // Each use ends a tenth of a second later and a later frame uses it again.
    Step(8, kFrame);
    EXPECT_EQ(lever->actions, 4);
    JumpTo(5.0f);
    Step(8, kFrame);
    EXPECT_LE(lever->actions, 5);
    const int left = lever->actions;
    Step(8, kFrame);
    EXPECT_EQ(lever->actions, left);
}

}  // namespace holms
