/*
 * Tests a mixed set of level props, each through the objects and clocks it depends on. The largest
 * part drives the TV: the stage time is moved so that a cart comes into range of one marker or
 * another, and the chosen screen is read back from the objects it switches. Other tests cover a
 * console, an animator choosing between states, the blueprint palette and two checking tools.
 * Tests with a fixture build their level before calling Start, while the plain ones construct what
 * they need and remove the objects they create.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/StateMachine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/PerrinSwapper.h"
#include "flow/levels/PlaygroundAnimatorToggle.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "foundation/activation/ToggleRendererVisibility.h"
#include "interaction/GameBlueprintsManager.h"
#include "interaction/effects/ConsoleTV.h"
#include "interaction/interactives/InteractionZone.h"
#include "interaction/lantern/SnapLanternToNewHolder.h"
#include "interaction/physics/TestRigidBodiesInEditor.h"
#include "interaction/triggers/CharacterTriggerObject.h"
#include "interaction/triggers/RealtimeVolumeTriggerTest.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"

namespace holms
{
namespace
{
// The TV: a glitch controller (a cart from 0 m, 2 m/s) picks the screen; the Perrin marker is at 10 m
// and the secret game's at 10.25 m (both in range at 10.1 m) and at 20 m.
class PerrinSwapperTest : public test::ControllerTestLevel
{
protected:
    // Keeps direct pointers to the objects that the data refers to, so a test can look at them
    // after the data has been copied into the TV.
    struct Screen
    {
        PerrinSwapper::StateData data;
        InteractionZone* zone = nullptr;
        ToggleRendererVisibility* renderers = nullptr;
        engine::GameObject* prop = nullptr;
    };

    void SetUp() override
    {
        // The base level has to exist before lines, markers and props are added to it.
        ControllerTestLevel::SetUp();
        path = MakeLine("Path", 40.0f);
        perrinMarker = AddMarker<SplineMarker>("PerrinMarker", path, 10.0f);
        secretMarker = AddMarker<SplineMarker>("SecretMarker", path, 20.0f);
        nearMarker = AddMarker<SplineMarker>("AlsoSecret", path, 10.25f);
        // The cart's position is twice the stage time, so time 5 puts it at 10 m by the Perrin
        // marker and time 10 at 20 m by the secret one.
        cart = AddProp("Cart", path, 0.0f);
        tv = engine::GameObject::Create("TV")->AddComponent<PerrinSwapper>();
        tv->glitchController.Reset(cart);
        tv->perrinIsActive.Reset(perrinMarker);
        tv->secretIsActive.Reset(secretMarker);
        perrin = MakeScreen("Perrin");
        secret = MakeScreen("Secret");
        tv->perrin = perrin.data;
        tv->secretPerrin = secret.data;
        puzzle = engine::GameObject::Create("HosePuzzle")->AddComponent<engine::StateMachine>();
        tv->hosePuzzle.Reset(puzzle);
        swapper = engine::GameObject::Create("LanternSwapper")->AddComponent<SnapLanternToNewHolder>();
        tv->lanternSwapper.Reset(swapper);
    }

    Screen MakeScreen(const std::string& name)
    {
        Screen screen;
        screen.zone = engine::GameObject::Create(name + "Zone")->AddComponent<InteractionZone>();
        screen.renderers =
            engine::GameObject::Create(name + "Screen")->AddComponent<ToggleRendererVisibility>();
        screen.prop = engine::GameObject::Create(name + "Prop");
        screen.data.interactionZone.Reset(screen.zone);
        screen.data.visibility.Reset(screen.renderers);
        screen.data.enabled = {engine::Ref<engine::GameObject>(screen.prop)};
        return screen;
    }

    /// Which screen's zone, renderers and objects are on, as "P", "S" or "-" for each.
    std::string Shown() const
    {
        // The order is zone, renderers, object, first for Perrin and then for the secret game. For
        // example "P-P---" means that Perrin's zone and object are on while its renderers are
        // still off.
        auto flag = [](bool on, char c) { return on ? c : '-'; };
        std::string shown;
        shown += flag(perrin.zone->isActivated(), 'P');
        shown += flag(perrin.renderers->isActivated(), 'P');
        shown += flag(perrin.prop->GetActiveSelf(), 'P');
        shown += flag(secret.zone->isActivated(), 'S');
        shown += flag(secret.renderers->isActivated(), 'S');
        shown += flag(secret.prop->GetActiveSelf(), 'S');
        return shown;
    }

    engine::Spline* path = nullptr;
    SplineMarker* perrinMarker = nullptr;
    SplineMarker* secretMarker = nullptr;
    SplineMarker* nearMarker = nullptr;
    StageTimeObjectController* cart = nullptr;
    PerrinSwapper* tv = nullptr;
    Screen perrin;
    Screen secret;
    engine::StateMachine* puzzle = nullptr;
    SnapLanternToNewHolder* swapper = nullptr;
};
}  // namespace

TEST_F(PerrinSwapperTest, FromItsActTheScreenFollowsWhereTheControllerStands)
{
    Start();
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::NOISE);
    // The component switches itself off at the start and waits for the act change, which is why
    // the jump that follows has no effect on the screen.
    EXPECT_FALSE(tv->GetEnabled());
    EXPECT_EQ(Shown(), "------");

    // Before its act nothing changes, wherever the controller is.
    JumpTo(5.0f);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::NOISE);
    // The cart is already at the Perrin marker, but Act 1 is too early and the screen must stay on
    // noise.
    ActManager::OnActChanged.Raise(Act::Act1);
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::NOISE);

    // The act change enables the component at once, while the screen is chosen in the next frame
    // from where the cart already stands.
    ActManager::OnActChanged.Raise(Act::Act2);
    EXPECT_TRUE(tv->GetEnabled());
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::PerrinMode);
    EXPECT_EQ(Shown(), "PPP---");
    // The hose puzzle and the lantern swapper are switched opposite to each other: Perrin's screen
    // runs the puzzle, the secret one the swapper.
    EXPECT_TRUE(puzzle->GetEnabled());
    EXPECT_FALSE(swapper->isActivated());

    JumpTo(10.0f);
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::SecretGameMode);
    EXPECT_EQ(Shown(), "---SSS");
    EXPECT_FALSE(puzzle->GetEnabled());
    EXPECT_TRUE(swapper->isActivated());

    // At 30 m the cart is away from both markers, so both screens go dark again.
    JumpTo(15.0f);
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::NOISE);
    EXPECT_EQ(Shown(), "------");
}

TEST_F(PerrinSwapperTest, AControllerInRangeOfBothMarkersShowsPerrin)
{
    // Replaces the marker at 20 m before the level starts, so that the two ranges overlap.
    tv->secretIsActive.Reset(nearMarker);
    Start();
    ActManager::OnActChanged.Raise(Act::Act2);
    // Puts the cart at about 10.1 m, which is 0.1 m from one marker and 0.15 m from the other.
    JumpTo(5.05f);
    Step(1, kDt);
    // Without both of these the test would prove nothing about which marker takes precedence, so
    // it stops here if the ranges do not overlap.
    ASSERT_TRUE(perrinMarker->IsInRange(cart->splineObject()));
    ASSERT_TRUE(nearMarker->IsInRange(cart->splineObject()));
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::PerrinMode);
}

TEST_F(PerrinSwapperTest, WithAPassMarkerTheRenderersWaitForTheWatchedObjectWhileZonesAndObjectsSwitch)
{
    // Odile starts at 2 m and moves as fast as the cart, so she stays 2 m ahead. She passes 12.2 m
    // when the cart is at 10.2 m, still close to the Perrin marker.
    SplineObject* pass = AddMarker<SplineMarker>("Pass", path, 12.2f);
    StageTimeObjectController* odile = AddProp("Odile", path, 2.0f);
    tv->onlySwapPerrinWhenCharacterPastMarker.Reset(pass);
    tv->characterToBePastMarker.Reset(odile->splineObject());
    Start();
    ActManager::OnActChanged.Raise(Act::Act2);
    JumpTo(5.0f);
    Step(1, kDt);
    // Odile at 12 m: not past the pass marker yet.
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::PerrinMode);
    EXPECT_EQ(Shown(), "P-P---");
    // The cart moves on to 11 m, out of the marker's range. This leaves Perrin's mode, so the jump
    // back has to enter it afresh.
    JumpTo(5.5f);
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::NOISE);
    JumpTo(5.0f);
    Step(1, kDt);
    // Odile is now at 12.3 m and the cart at 10.3 m. The mode was entered while she was still
    // short of the marker, so the renderers must come on during the mode and not just on entering
    // it.
    JumpTo(5.15f);
    Step(1, kDt);
    EXPECT_EQ(tv->state(), PerrinSwapper::TVState::PerrinMode);
    EXPECT_EQ(Shown(), "PPP---");
}

TEST(ConsoleTV, ShowsItsBeforeObjectsUntilTheLightIsCollected)
{
    auto* after = engine::GameObject::Create("After");
    auto* before = engine::GameObject::Create("Before");
    auto* object = engine::GameObject::Create("Console");
    // The console stays inactive until its lists are filled, because waking it is what puts the
    // objects into their starting state.
    object->SetActive(false);
    auto* tv = object->AddComponent<ConsoleTV>();
    tv->enableOnLightCollected = {engine::Ref<engine::GameObject>(after)};
    // The second entry is empty and has to be passed over.
    tv->disableOnLightCollected = {engine::Ref<engine::GameObject>(before), {}};
    object->SetActive(true);
    // Both objects were created active, so this one being off is the work of the console waking
    // up.
    EXPECT_FALSE(after->GetActiveSelf());
    EXPECT_TRUE(before->GetActiveSelf());
    tv->LightCollected();
    EXPECT_TRUE(after->GetActiveSelf());
    EXPECT_FALSE(before->GetActiveSelf());
    // There is no fixture to clear the world, so the objects are removed by hand and do not reach
    // later tests.
    engine::Object::DestroyImmediate(object);
    engine::Object::DestroyImmediate(after);
    engine::Object::DestroyImmediate(before);
}

namespace
{
// Adds nothing to the base level; it gives the test a suite name of its own.
class PlaygroundAnimatorToggleTest : public test::ControllerTestLevel
{
};
}  // namespace

TEST_F(PlaygroundAnimatorToggleTest, ChoosesItsStateByGlitchTimeHoldActivityAndAct)
{
    auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
    auto* animator = engine::GameObject::Create("Playground")->AddComponent<SimpleStageTimeStateAnimator>();
    auto* hold = engine::GameObject::Create("Hold");
    auto* active = engine::GameObject::Create("Active");
    engine::Spline* path = MakeLine("Path", 10.0f);
    auto* lonely = AddMarker<StageTimeSyncMarker>("NoController", path, 5.0f);
    auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<PlaygroundAnimatorToggle>();
    toggle->stateAnimator.Reset(animator);
    toggle->holdObjectTrigger.Reset(hold);
    toggle->activeSceneObjectTrigger.Reset(active);
    // Each state holds an optional marker, a time and the state number. Without a marker the time
    // alone is the start, so this one begins at 1.5.
    toggle->preActiveState = {{}, 1.5f, 1};
    toggle->holdState = {{}, 2.0f, 2};
    toggle->act1ActiveState = {{}, 3.0f, 3};
    toggle->act2ActiveState = {{}, 4.0f, 4};
    // A marker that cannot tell its stage time answers below 0, which counts as 0.
    toggle->glitchState = {engine::Ref<StageTimeSyncMarker>(lonely), 0.5f, 5};
    Start();

    struct Case
    {
        bool glitch, holding, activity;
        Act act;
        int32_t state;
        float start;
        TimeType clock;
    };
    // The rows show the precedence. Glitch time wins over the hold object, which wins over the
    // activity object, and the act matters once the activity object is on. Act 3 takes the state
    // set up for Act 2, and the glitch row alone runs on the glitch clock.
    const Case cases[] = {
        {true, true, true, Act::Act1, 5, 0.5f, TimeType::AltTime_Glitch},
        {false, true, true, Act::Act1, 2, 2.0f, TimeType::StageTime},
        {false, false, false, Act::Act1, 1, 1.5f, TimeType::StageTime},
        {false, false, true, Act::Act1, 3, 3.0f, TimeType::StageTime},
        {false, false, true, Act::Act3, 4, 4.0f, TimeType::StageTime},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        // This flag is static and outlives the test, so it is put back after the loop.
        AltTimeManager::IsActive = c.glitch;
        hold->SetActive(c.holding);
        active->SetActive(c.activity);
        acts->currentAct(c.act);
        Step(1, kDt);
        EXPECT_EQ(animator->playingState, c.state);
        EXPECT_FLOAT_EQ(animator->GetStartTime(), c.start);
        EXPECT_EQ(animator->GetTimeScale(), c.clock);
    }
    AltTimeManager::IsActive = false;
}

TEST(GameBlueprintsManager, AnEmptyPaletteHasNoBlueprintsAndTheDefaultCurveHoldsInTheMiddle)
{
    // The palette is constructed directly and not as part of a scene, and doing so must not make
    // it the shared instance.
    GameBlueprintsManager palette;
    EXPECT_EQ(palette.GetBlueprint(GameBlueprintsManager::InteractiveElements::GlitchTimePanel), nullptr);
    // A blueprint can also be asked for by number, and one that is not there gives null as well.
    EXPECT_EQ(palette.GetBlueprint(7), nullptr);
    EXPECT_FLOAT_EQ(palette.defaultInteractionCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(palette.defaultInteractionCurve.Evaluate(-1.0f), 0.0f);
    // Just past a quarter the curve is already down from 1 to 0.8; the tolerance allows for
    // rounding in the interpolation.
    EXPECT_NEAR(palette.defaultInteractionCurve.Evaluate(0.251f), 0.8f, 1e-5f);
    EXPECT_EQ(GameBlueprintsManager::instance(), nullptr);
}

namespace
{
// Accepts whatever target it is offered, so the collider check decides which controllers end up in
// the list.
class CountingTrigger : public CharacterTriggerObject
{
public:
    bool CanTriggerOnTarget(StageTimeObjectController*) override { return true; }
    bool TriggerOnTarget(StageTimeObjectController* controller) override
    {
        // The controller is used without a check, so an empty entry in the tool's list has to be
        // dropped before it gets here.
        fired.push_back(controller->GetName());
        return true;
    }
    std::vector<std::string> fired;
};

// The class under test itself ends in Test, hence the doubled ending.
class RealtimeVolumeTriggerTestTest : public test::ControllerTestLevel
{
};
}  // namespace

TEST_F(RealtimeVolumeTriggerTestTest, ChecksEachListedControllerEveryFrame)
{
    engine::Spline* path = MakeLine("Path", 30.0f);
    StageTimeObjectController* cart = AddProp("Cart", path, 10.0f);
    StageTimeObjectController* goose = AddProp("Goose", path, 20.0f);
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
    box->GetTransform()->SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
    // The box spans 9 to 11 m. The cart begins in its middle and the goose well outside.
    box->size = engine::Vector3(2.0f);
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<CountingTrigger>();
    trigger->collisionCollider.Reset(box);
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<RealtimeVolumeTriggerTest>();
    tool->trigger.Reset(trigger);
    // The controller outside the box and the empty entry come first, to show that neither stops
    // the tool from reaching the cart.
    tool->listToTest = {
        engine::Ref<StageTimeObjectController>(goose), {}, engine::Ref<StageTimeObjectController>(cart)};
    Start();
    // Drops whatever fired while the level started, so the count below covers exactly two frames.
    trigger->fired.clear();
    // One entry per frame is expected: having fired once must not keep the trigger from firing
    // again.
    Step(2, kDt);
    EXPECT_EQ(trigger->fired, (std::vector<std::string>{"Cart", "Cart"}));
}

TEST(TestRigidBodiesInEditor, PairsEachRestingBodyWithWhatItLiesOn)
{
    auto* ground = engine::GameObject::Create("Ground")->AddComponent<engine::BoxCollider>();
    // The ground's top is at 0.5. The box at height 1 touches it, while the one at height 5
    // touches nothing.
    ground->size = engine::Vector3(10.0f, 1.0f, 10.0f);
    auto* resting = engine::GameObject::Create("Resting");
    resting->GetTransform()->SetPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
    resting->AddComponent<engine::BoxCollider>();
    auto* floating = engine::GameObject::Create("Floating");
    floating->GetTransform()->SetPosition(engine::Vector3(0.0f, 5.0f, 0.0f));
    floating->AddComponent<engine::BoxCollider>();
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<TestRigidBodiesInEditor>();
    // The floating body is listed first, so the pair found cannot simply be the first body in the
    // list.
    tool->bodies = {engine::Ref<engine::Rigidbody>(floating->AddComponent<engine::Rigidbody>()),
                    engine::Ref<engine::Rigidbody>(resting->AddComponent<engine::Rigidbody>())};
    const auto pairs = tool->GetAllCollisionPairs();
    // Stops the test before the first pair is read if there is none.
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first->GetGameObject(), resting);
    EXPECT_EQ(pairs[0].second, ground);
    for (auto* object : {ground->GetGameObject(), resting, floating, tool->GetGameObject()})
        engine::Object::DestroyImmediate(object);
}

}  // namespace holms
