/*
 * Checks the things that respond to a lantern or another light close by: the gates of a volume,
 * tutorial flags, the focus outline and a light bridge's tutorial. The shared set-up places a pond
 * and a proximity trigger on the rig's path before the level starts. Each test adds its lantern,
 * starts the level and then jumps to the time at which Odile stands at a chosen distance. Where
 * the result is worked out per frame, a Step has to follow the jump.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "flow/controls/InteractionZoneTutorial.h"
#include "flow/controls/InteractiveGUI.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "interaction/triggers/ProximityActivatedTrigger.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "rendering/outline/ObjectOutliner.h"
#include "tests/interaction/lantern/LightTestRig.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
// Odile carries the level's lantern along the path from 2 m; a gated pond at 14 to 18 m and a
// proximity trigger at 10 m with a radius of 3 m.
class LanternNearbyTest : public test::LightTestRig
{
protected:
    void SetUp() override
    {
        // The rig comes first, because the range below is laid on its path.
        LightTestRig::SetUp();
        pond = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
        // The range is created empty at 0 and then given its real extent as offsets along the
        // path.
        SplineParamRange range(path, 0.0f, 0.0f);
        range.SetOffsetRange(FloatRange{14.0f, 18.0f});
        pond->SetVolume({range});
        proximity = engine::GameObject::Create("Proximity")->AddComponent<ProximityActivatedTrigger>();
        proximity->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
        proximity->radius = 3.0f;
        proximity->gatedVolume.Reset(pond);
    }

    bool GatesClosed() const { return pond->AreGatesBlocking(); }

    SceneGatedVolume* pond = nullptr;
    ProximityActivatedTrigger* proximity = nullptr;
};
}  // namespace

TEST_F(LanternNearbyTest, ALitLanternInsideTheRadiusClosesTheGatesAndAnUnlitOneCountsAsNoLight)
{
    // The lantern is made before the level starts, and once it has started the trigger must
    // already list it.
    MakeLantern(odileHolder, true);
    StartLevel();
    ASSERT_TRUE(lantern->IsLit());
    EXPECT_EQ(proximity->lanterns.size(), 1u);
    EXPECT_FALSE(GatesClosed());
    // Odile starts 8 m from the trigger, outside its radius of 3 m. At 9 m she is 1 m away, so the
    // lit lantern counts as near.
    JumpTo(TimeAt(9.0f));
    Step(1, kFrame);
    EXPECT_TRUE(GatesClosed());
    // The gates are switched directly: the volume's own flag stays.
    EXPECT_FALSE(pond->isActivated());

    // With the switch the other way round, the same light opens them.
    proximity->blockedByProximity = true;
    Step(1, kFrame);
    EXPECT_FALSE(GatesClosed());
    // At 20 m the light is 10 m from the trigger. With the switch reversed, it is the absence of
    // light that closes the gates.
    JumpTo(TimeAt(20.0f));
    Step(1, kFrame);
    EXPECT_TRUE(GatesClosed());
}

TEST_F(LanternNearbyTest, AnUnlitLanternIsNoLightButALitIgnitableIs)
{
    MakeLantern(odileHolder, false);
    auto* torch = engine::GameObject::Create("Torch")->AddComponent<InteractiveIgnitable>();
    torch->GetTransform()->SetPosition(engine::Vector3(11.0f, 0.0f, 0.0f));
    StartLevel();
    // The lantern is right at the trigger and the torch 1 m from it, but neither is lit, so
    // nearness alone must not close the gates.
    JumpTo(TimeAt(10.0f));
    Step(1, kFrame);
    EXPECT_FALSE(GatesClosed());
    // Lighting the torch is the sole change before the next frame, so the gates closing can be put
    // down to it.
    torch->isLit = true;
    Step(1, kFrame);
    EXPECT_TRUE(GatesClosed());
}

TEST_F(LanternNearbyTest, TutorialFlagsReadTheLevelsLanternAndWhoCarriesIt)
{
    using Flags = InteractionZoneTutorial::Flags;
    MakeLantern(odileHolder, true);
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<InteractionZoneTutorial>();
    StartLevel();
    struct Case
    {
        Flags flags;
        bool forOdile;
        bool allowed;
    };
    // The lantern is lit and in Odile's hands throughout. The rows about holding come in pairs,
    // with her and with no controller: a missing controller counts as someone who is not holding
    // the lantern.
    const Case cases[] = {
        {Flags::LitLantern, true, true},
        {Flags::UnlitLantern, true, false},
        {Flags::OnlyIfHoldingLantern, true, true},
        {Flags::OnlyIfHoldingLantern, false, false},
        {Flags::OnlyIfNOTHoldingLantern, true, false},
        {Flags::OnlyIfNOTHoldingLantern, false, true},
        {Flags::LitLanternTargetDeactivated, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        tutorial->flags = c.flags;
        EXPECT_EQ(tutorial->CheckFlags(c.forOdile ? odile.controller : nullptr), c.allowed);
    }
}

TEST_F(LanternNearbyTest, TheLanternCarriersFocusOutlinesTheLanternToo)
{
    MakeLantern(odileHolder, true);
    // The lantern gets its own outliner here, as the focus is expected to reach it besides the
    // lever.
    lantern->GetGameObject()->AddComponent<ObjectOutliner>();
    auto* gui = engine::GameObject::Create("Overlay")->AddComponent<InteractiveGUI>();
    auto* lever = engine::GameObject::Create("Lever")->AddComponent<SimpleInteractiveObject>();
    MakeZone(lever, 10.0f);
    StartLevel();
    JumpTo(TimeAt(10.0f));
    // Asserted first because the next line reads through the pair. No Step is needed after the
    // jump for the focus to be there.
    ASSERT_TRUE(gui->focusedPair);
    EXPECT_TRUE(gui->focusedPair->Matches(lantern));
}

TEST_F(LanternNearbyTest, ALightBridgesTutorialReportsTheLanternCarrierComingNearAndLeaving)
{
    MakeLantern(odileHolder, true);
    auto* bridge = engine::GameObject::Create("Bridge")->AddComponent<InteractiveLightBridge>();
    InteractionZone* zone = MakeZone(bridge, 10.0f);
    auto* tutorial = zone->GetGameObject()->AddComponent<InteractionZoneTutorial>();
    std::vector<std::string> heard;
    subscriptions.push_back(InteractionZoneTutorial::OnLanternMovedNearby.Subscribe(
        [&heard](StageTimeObjectController* carrier, bool near) {
            // The carrier may be null, so it gets a name of its own in the record.
            heard.push_back((carrier ? carrier->GetName() : std::string("none")) +
                            (near ? " near" : " away"));
        }));
    engine::test::LogCapture bridgeSetUp;
    StartLevel();
    // The test never sets this flag; it must be on once the level has started with a light bridge
    // in the zone.
    EXPECT_TRUE(tutorial->checkForLantern);
    // 1 m short of the zone's position is not near yet. Reaching 10 m gives one report, and moving
    // on to 14 m gives the other.
    JumpTo(TimeAt(9.0f));
    Step(1, kFrame);
    EXPECT_TRUE(heard.empty());
    JumpTo(TimeAt(10.0f));
    Step(1, kFrame);
    JumpTo(TimeAt(14.0f));
    Step(1, kFrame);
    EXPECT_EQ(heard, (std::vector<std::string>{"Odile near", "Odile away"}));
}

}  // namespace holms
