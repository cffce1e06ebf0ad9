/*
 * Checks the components that switch objects, behaviours and state machines on or off by the
 * current act, the intro or the level in play. Each test builds its small scene by hand, lets the
 * gates start with a Step or by activating their object, and then raises the event they listen to.
 * Raised events take effect at once, so the checks after them need no further frame. The level
 * tests add a game state manager with a level catalogue, because their gates depend on which level
 * is open.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fsm/StateMachine.h"
#include "flow/GameStateManager.h"
#include "flow/constellation/DisableInSnapshot.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/ActManager.h"
#include "flow/levels/ActivateInAct.h"
#include "flow/levels/DisableStateMachineInAct.h"
#include "flow/levels/EnableSceneObjectInAct.h"
#include "flow/levels/EnableSceneObjectInActLimitedToHolm.h"
#include "flow/menus/IntroSceneAnimationControl.h"
#include "flow/menus/IntroStartMenu.h"
#include "foundation/activation/SimpleActivatedSceneObject.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/EngineTest.h"

using holms::Act;
using holms::ActManager;

namespace
{
// The base for gates that need nothing but an act manager, which a test can also leave out.
class ActGatesTest : public EngineTest
{
protected:
    static ActManager* MakeActs(Act act)
    {
        auto* acts = engine::GameObject::Create("Acts")->AddComponent<ActManager>();
        // Set before the first Step, so that gates starting in that frame already find this act.
        acts->SetAct(act);
        return acts;
    }
};

// A behaviour without logic of its own: its enabled flag shows what a gate did to it.
class Lamp : public engine::Behaviour
{
};
}  // namespace

TEST_F(ActGatesTest, ActivateInActFollowsTheListedActsEveryFrame)
{
    struct Case
    {
        bool hasActs;
        Act act;
        bool playing;
        bool expected;
    };
    // The gate's list of acts is left at its default, which takes in Act1 and Act2 but not Act3.
    // Without an act manager the gate is off even in play. Outside play mode the edit mode flag
    // decides, so Act3 still gives on.
    const Case cases[] = {
        {true, Act::Act1, true, true},   {true, Act::Act2, true, true},  {true, Act::Act3, true, false},
        {false, Act::Act1, true, false}, {true, Act::Act3, false, true},  // outside play mode:
                                                                          // activatedInEditMode
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "acts " << c.hasActs << ", act " << static_cast<int>(c.act)
                                          << ", playing " << c.playing);
        ResetWorld();
        engine::Application::SetIsPlaying(c.playing);
        if (c.hasActs)
            MakeActs(c.act);
        auto* object = engine::GameObject::Create("Door");
        auto* gate = object->AddComponent<holms::ActivateInAct>();
        gate->activatedInEditMode = true;
        // No target: it binds to the activation component beside it.
        auto* flag = object->AddComponent<holms::SimpleActivatedSceneObject>();
        // Starts in the opposite state, so a gate that does nothing fails each case.
        flag->SetIsActivated(!c.expected);
        Step();
        EXPECT_EQ(flag->isActivated(), c.expected);
    }
}

TEST_F(ActGatesTest, EnableSceneObjectInActSwitchesItsTargetAtStartAndOnEveryActChange)
{
    ActManager* acts = MakeActs(Act::LevelIntro);
    auto* lampObject = engine::GameObject::Create("Lamp");
    auto* lamp = lampObject->AddComponent<Lamp>();
    auto* self = engine::GameObject::Create("Self");
    // With no target given the gate takes its own object. Its default acts include Act2 but
    // neither LevelIntro nor Act3.
    auto* selfGate = self->AddComponent<holms::EnableSceneObjectInAct>();
    auto* lampGate = engine::GameObject::Create("LampGate")->AddComponent<holms::EnableSceneObjectInAct>();
    // The target is a behaviour, so the gate switches that component's enabled flag and leaves the
    // object holding it active.
    lampGate->target = engine::Ref<engine::Object>(lamp);
    lampGate->actsEnabledIn = {Act::Act3};
    auto* transformGate = engine::GameObject::Create("Odd")->AddComponent<holms::EnableSceneObjectInAct>();
    // A transform can't be switched by itself. This gate has to leave it alone and must not fall
    // back to the transform's object, which is checked at the end.
    transformGate->target = engine::Ref<engine::Object>(lampObject->GetTransform());
    Step();
    EXPECT_EQ(selfGate->target.Get(), self);
    EXPECT_FALSE(self->GetActiveSelf());
    EXPECT_FALSE(lamp->GetEnabled());

    // The gate switched its own object off and still hears the acts.
    acts->currentAct(Act::Act2);
    EXPECT_TRUE(self->GetActiveSelf());
    EXPECT_FALSE(lamp->GetEnabled());
    acts->currentAct(Act::Act3);
    EXPECT_FALSE(self->GetActiveSelf());
    EXPECT_TRUE(lamp->GetEnabled());
    EXPECT_TRUE(lampObject->GetActiveSelf());
}

TEST_F(ActGatesTest, EnableSceneObjectInActWithoutAnActManagerSwitchesItsTargetOff)
{
    auto* object = engine::GameObject::Create("Self");
    object->AddComponent<holms::EnableSceneObjectInAct>();
    // With no act manager to ask, the gate treats its target as outside the listed acts.
    Step();
    EXPECT_FALSE(object->GetActiveSelf());
}

TEST_F(ActGatesTest, DisableStateMachineInActSwitchesTheMachineOffOnlyInExactlyItsAct)
{
    auto* machine = engine::GameObject::Create("Logic")->AddComponent<engine::StateMachine>();
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<holms::DisableStateMachineInAct>();
    gate->stateMachine = machine;
    Step();  // no act manager yet: nothing checked
    EXPECT_TRUE(machine->GetEnabled());

    ActManager* acts = MakeActs(Act::Act5);
    // The gate's default act is Act6. Passing through other acts, LevelOuttro included, leaves the
    // machine running.
    acts->currentAct(Act::LevelOuttro);
    EXPECT_TRUE(machine->GetEnabled());
    acts->currentAct(Act::Act6);
    EXPECT_FALSE(machine->GetEnabled());
    // Switched on by hand, so the next check shows that Act1 does not switch it off again.
    machine->SetEnabled(true);
    acts->currentAct(Act::Act1);
    EXPECT_TRUE(machine->GetEnabled());
}

TEST_F(ActGatesTest, DisableStateMachineInActChecksTheActItStartsIn)
{
    MakeActs(Act::Act2);
    auto* machine = engine::GameObject::Create("Logic")->AddComponent<engine::StateMachine>();
    auto* gate = engine::GameObject::Create("Gate")->AddComponent<holms::DisableStateMachineInAct>();
    gate->stateMachine = machine;
    gate->act = Act::Act2;
    // The act was set before the gate existed, so the gate can't rely on hearing a change; it has
    // to check the current act as it starts.
    Step();
    EXPECT_FALSE(machine->GetEnabled());
}

TEST_F(ActGatesTest, IntroSceneAnimationControlEnablesItsBehavioursOnlyDuringTheIntro)
{
    engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
    auto* lamp = engine::GameObject::Create("Lamp")->AddComponent<Lamp>();
    auto* control = engine::GameObject::Create("Control");
    // Kept inactive while the list is filled, because activation is when the control first
    // switches its behaviours off. The null entry in the list has to be skipped.
    control->SetActive(false);
    control->AddComponent<holms::IntroSceneAnimationControl>()->enableForIntro = {lamp, nullptr};
    control->SetActive(true);
    EXPECT_FALSE(lamp->GetEnabled());

    holms::IntroStartMenu::OnStartIntroCinematic.Raise();
    EXPECT_TRUE(lamp->GetEnabled());
    holms::IntroStartMenu::OnEnableStartMenu.Raise();
    EXPECT_FALSE(lamp->GetEnabled());
}

namespace
{
// Adds what the level-dependent gates need: a catalogue of levels and a game state manager that
// knows it.
class ActGatesInLevelTest : public ActGatesTest
{
protected:
    void SetUp() override
    {
        ActGatesTest::SetUp();
        // The member was first built with the fixture, before the engine was set up, so it is
        // built again here.
        catalogue = flowtest::Catalogue();
        auto* object = engine::GameObject::Create("GameState");
        // The object stays inactive until the manager has its list, so the manager never wakes
        // without one.
        object->SetActive(false);
        object->AddComponent<holms::GameStateManager>()->levelSequenceList = catalogue.list;
        object->SetActive(true);
    }

    flowtest::Catalogue catalogue;
};
}  // namespace

// Outside its own level the gate must leave the target as it was, on or off. In its own level it
// follows the acts: off in LevelIntro, on in Act1.
TEST_F(ActGatesInLevelTest, TheHolmLimitedGateActsOnlyInItsOwnLevel)
{
    struct Case
    {
        const char* what;
        bool levelInPlay;
        bool ownLevel;
        bool startActive;
        bool expected;
    };
    const Case cases[] = {
        {"no level, target on", false, false, true, true},
        {"no level, target off", false, false, false, false},
        {"another level, target on", true, false, true, true},
        {"another level, target off", true, false, false, false},
        {"its level, target on", true, true, true, false},
        {"its level, target off", true, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts over with a fresh world, catalogue and game state, so no level
        // announced by an earlier case remains.
        SetUp();
        Step();
        if (c.levelInPlay)
            holms::HolmConstellation::OnLoadedNewHolm.Raise(c.ownLevel ? catalogue.a : catalogue.c,
                                                            holms::HolmConstellation::LoadState::Direct);
        MakeActs(Act::LevelIntro);
        auto* target = engine::GameObject::Create("Target");
        target->SetActive(c.startActive);
        auto* gate =
            engine::GameObject::Create("Gate")->AddComponent<holms::EnableSceneObjectInActLimitedToHolm>();
        gate->target = engine::Ref<engine::Object>(target);
        gate->holmId = catalogue.a->holmId;
        Step();
        EXPECT_EQ(target->GetActiveSelf(), c.expected);
        ActManager::instance()->currentAct(Act::Act1);
        // In its own level the target is on in Act1 whatever it started as; otherwise it still has
        // its starting state.
        EXPECT_EQ(target->GetActiveSelf(), c.levelInPlay && c.ownLevel ? true : c.startActive);
    }
}

TEST_F(ActGatesInLevelTest, DisableInSnapshotSwitchesItsObjectOffInSnapshotLevelsOnly)
{
    // The scene name matches the catalogue's snapshot S1. No level has been announced yet, so the
    // component has to recognise the snapshot from the open scene.
    engine::SceneManager::CreateScene("Holm_S1");
    auto* atStart = engine::GameObject::Create("AtStart");
    atStart->AddComponent<holms::DisableInSnapshot>();
    Step();
    EXPECT_FALSE(atStart->GetActiveSelf());

    auto* later = engine::GameObject::Create("Later");
    later->AddComponent<holms::DisableInSnapshot>();
    holms::HolmConstellation::OnLoadedNewHolm.Raise(catalogue.s1,
                                                    holms::HolmConstellation::LoadState::InSequence);
    EXPECT_TRUE(later->GetActiveSelf());  // not started yet: it hears nothing
    Step();
    EXPECT_FALSE(later->GetActiveSelf());  // the open level is a snapshot

    auto* ordinary = engine::GameObject::Create("Ordinary");
    ordinary->AddComponent<holms::DisableInSnapshot>();
    // Closed before Ordinary starts, so its check at the start finds no open snapshot and only the
    // announcements below can switch it off.
    engine::SceneManager::UnloadSceneNow(engine::SceneManager::GetSceneByName("Holm_S1"));
    Step();
    holms::HolmConstellation::OnLoadedNewHolm.Raise(catalogue.b,
                                                    holms::HolmConstellation::LoadState::InSequence);
    EXPECT_TRUE(ordinary->GetActiveSelf());
    holms::HolmConstellation::OnLoadedNewHolm.Raise(catalogue.s1,
                                                    holms::HolmConstellation::LoadState::InSequence);
    EXPECT_FALSE(ordinary->GetActiveSelf());
}
