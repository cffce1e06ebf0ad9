/*
 * Checks how volumes laid along splines act on the controllers that move through them. A trigger
 * volume passes controllers inside its ranges to a trigger object, a realtime check tests a
 * controller against a collider, and a gated volume puts blockers at the ends of its ranges. The
 * fixture supplies two 30 m paths and a trigger that records the names it fired for and can refuse
 * one name. Positions follow from stage time at 2 m/s, so a jump to 5 s puts a prop that started
 * at 0 m at 10 m. Volumes and blockers made by hand are added to the rig's lists before the level
 * starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "interaction/triggers/CharacterTriggerObject.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "interaction/triggers/SceneTriggerVolume.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/characters/footsteps/CharacterTestRig.h"

namespace holms
{
namespace
{
using Log = std::vector<std::string>;

/// Acts on every controller it accepts and records it.
class RecordingTrigger : public CharacterTriggerObject
{
public:
    // Tests for null before reading the name, so a missing controller is turned down and not
    // dereferenced.
    bool CanTriggerOnTarget(StageTimeObjectController* controller) override
    {
        return controller && controller->GetName() != refused;
    }
    // Reads the name without a null test, so it relies on CanTriggerOnTarget having accepted the
    // controller first.
    bool TriggerOnTarget(StageTimeObjectController* controller) override
    {
        fired.push_back(controller->GetName());
        return true;
    }

    // Name of the controller to turn away; tests change it midway to see the same controller
    // refused and accepted.
    std::string refused;
    Log fired;
};

// A 30 m path and another; props move at 2 m/s of stage time.
class SceneVolumeTest : public test::CharacterTestRig
{
protected:
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        path = MakeLine("Path", 30.0f);
        other = MakeLine("Other", 30.0f);
        trigger = engine::GameObject::Create("Trigger")->AddComponent<RecordingTrigger>();
    }

    // Builds a range from offsets in metres. The range starts with zero at both ends because its
    // real ends are set through SetOffsetRange, which takes distances.
    SplineParamRange Range(engine::Spline* spline, float from, float to) const
    {
        SplineParamRange range(spline, 0.0f, 0.0f);
        range.SetOffsetRange(FloatRange{from, to});
        return range;
    }

    engine::Spline* path = nullptr;
    engine::Spline* other = nullptr;
    RecordingTrigger* trigger = nullptr;
};
}  // namespace

TEST_F(SceneVolumeTest, ATriggerVolumeFiresEveryFrameForTheFirstAcceptedControllerInside)
{
    auto* volume = engine::GameObject::Create("Volume")->AddComponent<SceneTriggerVolume>();
    volume->triggerObject.Reset(trigger);
    volume->volume = SplineVolume({Range(path, 10.0f, 14.0f)});
    AddProp("Cart", path, 0.0f);
    AddProp("Goose", path, 4.0f);
    trigger->refused = "Goose";
    // Driven after the controllers, as a level lists its volumes.
    characterBehaviours.emplace_back(volume);
    // The volume must be in the list before the level starts, and after the controllers, so that
    // it sees the positions of the current frame and not those of the frame before.
    StartLevel();

    struct Frame
    {
        float jumpTo;
        Log fired;
    };
    // The goose (4 m ahead) enters first but is refused; the cart is fired on each frame inside, and
    // nothing is fired once both have left.
    const Frame frames[] = {
        {2.0f, {}},       {4.0f, {}}, {5.0f, {"Cart"}}, {6.0f, {"Cart"}},
        {6.0f, {"Cart"}}, {8.0f, {}}, {6.0f, {"Cart"}},  // back inside
    };
    for (const Frame& f : frames)
    {
        SCOPED_TRACE(f.jumpTo);
        // At 4 s the goose is at 12 m, inside, and the cart at 8 m, outside, so nothing fires. At
        // 5 s the cart stands on the edge at 10 m, which already counts as inside. The repeated 6
        // s shows that firing needs no change of time.
        JumpTo(f.jumpTo);
        // Exchanging the log with an empty one makes each row compare just what its own jump
        // fired.
        EXPECT_EQ(std::exchange(trigger->fired, {}), f.fired);
    }

    // When the refused one is accepted it wins by its place in the controller list.
    trigger->refused.clear();
    // At 3.5 s the goose is at 4 + 7 = 11 m, inside the range, and the cart at 7 m, still short of
    // it.
    JumpTo(3.5f);
    EXPECT_EQ(trigger->fired, (Log{"Goose"}));
}

TEST_F(SceneVolumeTest, ARealtimeCheckActsOnlyOnAControllerInsideItsCollider)
{
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    box->size = engine::Vector3(2.0f);
    trigger->collisionCollider.Reset(box);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();
    EXPECT_FALSE(trigger->RunRealtimeCheck(cart));
    // After 5 s the cart has gone 10 m, which brings it to the box; at the start it was outside
    // and the check failed.
    JumpTo(5.0f);
    EXPECT_TRUE(trigger->RunRealtimeCheck(cart));
    // The cart has not moved, so this refusal comes from the trigger and not from the collider.
    // The log below must still hold a single entry.
    trigger->refused = "Cart";
    EXPECT_FALSE(trigger->RunRealtimeCheck(cart));
    EXPECT_EQ(trigger->fired, (Log{"Cart"}));
    EXPECT_FALSE(trigger->RunRealtimeCheck(nullptr));
}

TEST_F(SceneVolumeTest, AGatedVolumeBuildsTwoGatesAStretchAndSwitchesThemTogether)
{
    auto* gated = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
    gated->triggerObject.Reset(trigger);
    // The squish time and the block offset are set before SetVolume, since the gates built from
    // them are compared straight after it without a step.
    trigger->blockerSquishTime = 0.3f;
    gated->blockOffset = 0.5f;
    gated->SetVolume({Range(path, 10.0f, 14.0f), Range(other, 2.0f, 6.0f)});

    ASSERT_EQ(gated->gatedVolumes.size(), 1u);
    // This refers to the list inside gatedVolumes, so it is used only until SetVolume is called
    // again; after that the list is read afresh from the volume.
    const std::vector<engine::Ref<ControllerActivatedSplineObject>>& gates = gated->gatedVolumes[0].gates;
    ASSERT_EQ(gates.size(), 4u);
    struct Expected
    {
        std::string name;
        engine::Spline* spline;
        float offset;
        Direction direction;
        float timeOffset;
    };
    // Each range gives a pair: gate A at its start blocks forward travel and gate B at its end
    // blocks backward travel, so both ways in are shut. The block offset of 0.5 is applied as +0.5
    // to A and -0.5 to B.
    const Expected expected[] = {
        {"Pond_Path_blocker_A", path, 10.0f, Direction::Forwards, 0.5f},
        {"Pond_Path_blocker_B", path, 14.0f, Direction::Backwards, -0.5f},
        {"Pond_Other_blocker_A", other, 2.0f, Direction::Forwards, 0.5f},
        {"Pond_Other_blocker_B", other, 6.0f, Direction::Backwards, -0.5f},
    };
    for (size_t i = 0; i < gates.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        // The list holds the gates by a base type, so the cast both proves that they are blockers
        // and gives access to the blocking fields.
        auto* gate = dynamic_cast<StageTimeBlocker*>(gates[i].Get());
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(gate->GetName(), expected[i].name);
        EXPECT_EQ(gate->GetTransform()->GetParent(), gated->GetTransform());
        EXPECT_EQ(gate->splinePosition().spline(), expected[i].spline);
        EXPECT_NEAR(gate->splinePosition().offset(), expected[i].offset, 1e-4f);
        EXPECT_EQ(gate->blockDirection, expected[i].direction);
        EXPECT_FLOAT_EQ(gate->stageTimeOffset, expected[i].timeOffset);
        EXPECT_FLOAT_EQ(gate->blockTime, 0.3f);
        EXPECT_FALSE(gate->isActivated());
    }

    int on = 0;
    int off = 0;
    gated->OnActivated.Add(gated, [&] { ++on; });
    gated->OnDeactivated.Add(gated, [&] { ++off; });
    gated->SetIsActivated(true);
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(gated->AreGatesBlocking());
    for (const auto& gate : gates)
        EXPECT_TRUE(gate->isActivated());
    // Setting the state it already has must not raise the event again, so the count stays at 1.
    gated->SetIsActivated(true);
    EXPECT_EQ(on, 1);
    gated->SetIsActivated(false);
    EXPECT_EQ(off, 1);
    for (const auto& gate : gates)
        EXPECT_FALSE(gate->isActivated());

    // The same ranges in another order keep the gates; other ranges replace them, and a stray blocker
    // under the volume goes too.
    const engine::Ref<StageTimeBlocker> stray(
        engine::GameObject::Create("Stray", gated->GetTransform())->AddComponent<StageTimeBlocker>());
    // A copy of the reference follows the gate itself, not its place in the list. It does not keep
    // the gate alive, so it tests false once the gate is destroyed.
    const engine::Ref<ControllerActivatedSplineObject> first = gates[0];
    gated->SetVolume({Range(other, 2.0f, 6.0f), Range(path, 10.0f, 14.0f)});
    // The step lets pending destruction finish before the references are tested.
    Step(1, kDt);
    EXPECT_TRUE(first);
    EXPECT_FALSE(stray);
    EXPECT_EQ(gated->gatedVolumes[0].gates[0], first);

    gated->SetVolume({Range(path, 20.0f, 24.0f)});
    Step(1, kDt);
    EXPECT_FALSE(first);
    ASSERT_EQ(gated->gatedVolumes.size(), 1u);
    EXPECT_EQ(gated->gatedVolumes[0].gates.size(), 2u);
    // Four gates and the stray blocker had been children of the volume; only the new pair for 20
    // to 24 m may be left.
    EXPECT_EQ(gated->GetTransform()->GetChildCount(), 2);
}

TEST_F(SceneVolumeTest, WhileAGatedVolumeBlocksNoControllerWalksIntoIt)
{
    auto* gated = engine::GameObject::Create("Pond")->AddComponent<SceneGatedVolume>();
    gated->triggerObject.Reset(trigger);
    gated->SetVolume({Range(path, 12.0f, 16.0f)});
    // The gates were built by the volume and not by the rig's helpers, so they are added to the
    // rig's markers by hand before the start.
    for (const auto& gate : gated->gatedVolumes[0].gates)
        markers.push_back(gate.Get());
    gated->SetIsActivated(true);
    StageTimeObjectController* cart = AddProp("Cart", path, 0.0f);
    Start();

    JumpTo(4.0f);
    // At 4 s the cart is at 8 m and has already found the gate at 12 m ahead of it.
    ASSERT_NE(cart->forwardsBlock, nullptr);
    StageTimeManager::instance()->BeginAutoPlayback(5.0f);
    Step(120, kDt);
    // The gate at 12 m is reached at 12 / 2 = 6 s, so playback may not carry stage time beyond
    // that, however many steps are run.
    EXPECT_LE(Now(), 6.0f + 1e-4f);

    StageTimeManager::instance()->CancelAutoPlayback();
    gated->SetIsActivated(false);
    // The block has to be lifted by the deactivation itself, with no step in between. The jump to
    // 7 s then takes the cart to 14 m, inside the stretch that was closed.
    EXPECT_EQ(cart->forwardsBlock, nullptr);
    JumpTo(7.0f);
    EXPECT_FLOAT_EQ(Now(), 7.0f);
}

}  // namespace holms
