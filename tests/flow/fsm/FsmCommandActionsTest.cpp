// The state-machine commands and small helpers that had no tests of their own: particle bursts, camera
// shakes, outline flashes, sound-bank plays, lantern sound overrides, the interaction sound, animator
// state checks, integer wraps and the unbuilt camera-shot lerp.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/fsm/SoundActions.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "camera/rig/ShakeCameraSettings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/StateMachine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/ObjectListeners.h"
#include "flow/fsm/UtilityActions.h"
#include "flow/fsm/VisualActions.h"
#include "interaction/interactives/InteractiveOutlineManager.h"
#include "rendering/outline/ObjectOutliner.h"
#include "tests/flow/fsm/FsmActionTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace holms;
using engine::StateMachine;
using flowtest::MakeTestMachine;
using flowtest::On;
using flowtest::Var;

namespace
{
class FsmCommandActionsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};

// Collects the voices of a group that are sounding right now. An unknown group gives an empty
// list, the same as a silent one. The pointers still belong to the group, so use them before its
// voices are stopped or played again.
std::vector<engine::SoundGroupVariation*> Playing(const std::string& group)
{
    std::vector<engine::SoundGroupVariation*> playing;
    if (engine::SoundGroup* found = engine::SoundBank::GrabGroup(group))
    {
        for (engine::SoundGroupVariation* variation : found->GetVariations())
        {
            if (variation->IsPlaying())
                playing.push_back(variation);
        }
    }
    return playing;
}
}  // namespace

// The burst has to appear within the first step. The finish is checked one step later, so this
// test does not require both in the same frame.
TEST_F(FsmCommandActionsTest, EmitBurstEmitsItsCountAtOnceAndFinishes)
{
    auto* particles = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    StateMachine* machine = MakeTestMachine();
    auto* burst = machine->AddAction<EmitBurst>("Run");
    // Checked before the count is replaced, since the assignment below overwrites the default.
    EXPECT_EQ(burst->particleCount.value, 10) << "the editor's reset value";
    burst->sceneObject = On(particles->GetGameObject());
    burst->particleCount = engine::FsmInt(7);
    Step();
    EXPECT_EQ(particles->GetParticleCount(), 7);
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmCommandActionsTest, ShakeCameraShakesTheChosenCameraOnceAndFinishes)
{
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    // Declared before the subscription because the handler writes into it by reference; locals are
    // destroyed in reverse order, so the list outlives the subscription.
    std::vector<float> shakes;
    engine::Subscription heard = ShakeCameraSettings::OnShakeStarted.Subscribe(
        [&](ShakeCameraSettings s) { shakes.push_back(s.duration); });
    StateMachine* machine = MakeTestMachine();
    auto* shake = machine->AddAction<ShakeCameraAction>("Run");
    shake->camera = On(camera->GetGameObject());
    shake->settings.duration = 0.75f;
    // The camera input is left at its default and this machine's object has no camera. The action
    // must then finish without announcing a shake.
    StateMachine* noCamera = MakeTestMachine("NoCamera");
    noCamera->AddAction<ShakeCameraAction>("Run");
    // Two frames are run so that a shake repeated on the second one would show up as an extra
    // entry in the list.
    Step(2);
    EXPECT_EQ(shakes, std::vector<float>{0.75f}) << "only the machine with a camera shakes";
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(noCamera->GetActiveStateName(), "Done");
}

TEST_F(FsmCommandActionsTest, FlashOutlinesPopsOneGroupForTheOutlinerThroughTheManager)
{
    auto* manager = engine::GameObject::Create("Outlines")->AddComponent<InteractiveOutlineManager>();
    auto* outliner = engine::GameObject::Create("Vase")->AddComponent<ObjectOutliner>();
    StateMachine* machine = MakeTestMachine();
    machine->AddAction<FlashOutlines>("Run")->outliner = On(outliner->GetGameObject());
    StateMachine* nothing = MakeTestMachine("Nothing");
    nothing->AddAction<FlashOutlines>("Run");  // its own object has no outliner
    Step();
    // Two machines ran the action but one group exists, so the machine without an outliner added
    // none. The count is taken right after the first step, before more time passes for the group.
    ASSERT_EQ(manager->GetActiveGroups().size(), 1u);
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
    EXPECT_EQ(nothing->GetActiveStateName(), "Done");
}

TEST_F(FsmCommandActionsTest, PlaySoundAdvancedChoosesTwoDFollowTransformOrPositionByItsSwitches)
{
    // The group is given a raw pointer to this clip, so the clip is held here for the whole test,
    // across all the cases.
    auto clip = std::make_unique<engine::AudioClip>("tick", 44100);
    engine::SoundBank::CreateSoundGroup("Tick", {{"1", clip.get()}});
    auto* source = engine::GameObject::Create("Clock");
    source->GetTransform()->SetPosition(engine::Vector3(1.0f, 2.0f, 3.0f));
    struct Case
    {
        const char* name;
        bool useThisLocation, playOnTransform, attach;
        bool is3D, following;
        engine::Transform* playedFor;
    };
    // The switches are useThisLocation, playOnTransform and attach, followed by the expected
    // results. With the first one off, attach alone separates a flat 2D sound from one that
    // follows the object, whatever playOnTransform says. With it on and attach off, the sound is
    // 3D but stays put, and playOnTransform decides whether it is played for the transform or for
    // a bare position.
    const Case cases[] = {
        {"2D", false, true, false, false, false, nullptr},
        {"follow", false, false, true, true, true, source->GetTransform()},
        {"at transform", true, true, false, true, false, source->GetTransform()},
        {"at position", true, false, false, true, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Silences the voice of the previous case; otherwise it could still be playing and the
        // count of one below would fail.
        engine::SoundBank::StopAllOfSound("Tick");
        StateMachine* machine = MakeTestMachine(c.name);
        auto* play = machine->AddAction<SoundBankPlaySoundAdvanced>("Run");
        play->sceneObject = On(source);
        play->soundGroupName = engine::FsmString(std::string("Tick"));
        play->volume = engine::FsmFloat(0.5f);
        play->useThisLocation = engine::FsmBool(c.useThisLocation);
        play->playOnTransform = engine::FsmBool(c.playOnTransform);
        play->attachToSceneObject = engine::FsmBool(c.attach);
        Step();
        const std::vector<engine::SoundGroupVariation*> voices = Playing("Tick");
        // An assertion that ends the test, because the checks after it index the first voice and
        // an empty list would be read out of bounds.
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0]->Is3D(), c.is3D);
        EXPECT_EQ(voices[0]->IsFollowing(), c.following);
        EXPECT_EQ(voices[0]->GetPlayedFor(), c.playedFor);
        EXPECT_FLOAT_EQ(voices[0]->GetPlayVolume(), 0.5f);
        Step();
        EXPECT_EQ(machine->GetActiveStateName(), "Done");
    }
}

// Covers three kinds of input in one run: a literal text, one left unset and one bound to a
// variable. The old values make an untouched field distinguishable from one that was cleared.
TEST_F(FsmCommandActionsTest, OverrideLanternSoundReplacesOnlyTheOverridesItIsGiven)
{
    auto* player = engine::GameObject::Create("LanternSounds")->AddComponent<LanternSFXPlayer>();
    player->lanternLitOverride = "Lit_Old";
    player->lanternLostLightOverride = "Lost_Old";
    player->lanternGotLightOverride = "Got_Old";
    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Got", engine::FsmVariableType::String).stringValue = "Got_New";
    // A legal variable name, since override has a special meaning only in a member function or
    // class declaration.
    auto* override = machine->AddAction<OverrideLanternSound>("Run");
    override->lanternSFXPlayer = engine::Ref<LanternSFXPlayer>(player);
    override->lanternLitOverride = engine::FsmString(std::string("Lit_New"));
    // Bound by name, so the text comes from the machine's "Got" variable when the action runs.
    override->lanternGotLightOverride = engine::FsmString::Bound("Got");
    Step();
    EXPECT_EQ(player->lanternLitOverride, "Lit_New");
    EXPECT_EQ(player->lanternLostLightOverride, "Lost_Old") << "an input of none leaves it";
    EXPECT_EQ(player->lanternGotLightOverride, "Got_New");
}

TEST_F(FsmCommandActionsTest, GetInteractionSoundIsEmptyOutsideALevel)
{
    StateMachine* machine = MakeTestMachine();
    // Starts with a text so that the empty result proves the action wrote to the variable and did
    // not merely skip it.
    machine->AddVariable("Sound", engine::FsmVariableType::String).stringValue = "stale";
    machine->AddAction<GetInteractionSound>("Run")->soundName = engine::FsmString::Bound("Sound");
    Step();
    EXPECT_EQ(machine->FindVariable("Sound")->stringValue, "") << "no level is being played";
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmCommandActionsTest, AnimatorStateEventComparesTheFirstLayersStateEveryFrame)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    // Both states must be filled in before the layer is added, because push_back stores a copy of
    // it.
    layer.states.resize(2);
    layer.states[0].name = "Closed";
    layer.states[1].name = "Open";
    controller->layers.push_back(layer);
    auto* animator = engine::GameObject::Create("Door")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    // Does not move on at finish, so the state changes seen here come from the "yes" and "no"
    // events.
    StateMachine* machine = MakeTestMachine("Watcher", false);
    // The test machine leaves "Run" on these events but has no such route out of "No", so this
    // adds the one needed for the second half.
    machine->AddTransition("No", "yes", "Yes");
    // The same check sits in both states. The animator begins in "Closed", so "Run" sends "no" and
    // the machine enters "No". There a further "no" has no transition and changes nothing, until
    // "Open" is played and "yes" leads on to "Yes".
    for (const char* state : {"Run", "No"})
    {
        auto* watch = machine->AddAction<AnimatorStateEvent>(state);
        watch->animator = On(animator->GetGameObject());
        watch->stateName = "Open";
        watch->equalEvent = engine::FsmEvent("yes");
        watch->notEqualEvent = engine::FsmEvent("no");
    }
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "No");
    animator->Play(engine::Animator::StringToHash("Open"));
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
}

TEST_F(FsmCommandActionsTest, WrapIntWritesTheOffsetAboveTheMinimumAndTheWraps)
{
    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Out", engine::FsmVariableType::Int);
    machine->AddVariable("Count", engine::FsmVariableType::Int);
    auto* wrap = machine->AddAction<WrapInt>("Run");
    wrap->input = engine::FsmInt(12);
    wrap->minimum = engine::FsmInt(2);
    wrap->maximum = engine::FsmInt(5);
    wrap->outputResult = engine::FsmInt::Bound("Out");
    wrap->outputWrapCount = engine::FsmInt::Bound("Count");
    Step();
    // The range is 5 - 2 = 3 wide and the input lies 12 - 2 = 10 above the minimum, so the
    // remainder is 10 - 3 * 3 = 1. The result is that offset itself, without the minimum added
    // back, which would give 3.
    EXPECT_EQ(machine->FindVariable("Out")->intValue, 1);
    // Three whole ranges fit into the offset of 10; the count is negative for an input above the
    // range.
    EXPECT_EQ(machine->FindVariable("Count")->intValue, -3);
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmCommandActionsTest, LerpToCameraShotReportsItIsUnbuiltAndSendsItsEventAfterItsDuration)
{
    engine::test::LogCapture log;
    // Without the finish transition, reaching "Yes" can come only from the action's own event.
    StateMachine* machine = MakeTestMachine("Lerp", false);
    auto* lerp = machine->AddAction<LerpToCameraShot>("Run");
    lerp->duration = engine::FsmFloat(0.5f);
    lerp->onFinished = engine::FsmEvent("yes");
    Step();
    // The error appears on the first step, yet the action carries on and keeps its timing, so a
    // machine waiting for the event is not left hanging.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unimplemented")) << log.Describe();
    // The half second must still be running after 26 steps in total and be over by step 36. The
    // gap leaves room for rounding in the summed frame times.
    Step(25);
    EXPECT_EQ(machine->GetActiveStateName(), "Run");
    Step(10);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
}
