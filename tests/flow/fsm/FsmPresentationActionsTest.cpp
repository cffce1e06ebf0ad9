// The state-machine actions that point a look-at, play an audio clip, show tutorial prompts and fade a
// colour group's material and move a light controller's light.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "audio/fsm/SoundActions.h"
#include "characters/ik/LookAtSplineControl.h"
#include "characters/ik/SplineLookatHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "flow/controls/InteractiveTutorialGUI.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/VisualActions.h"
#include "interaction/effects/LightingOverrides.h"
#include "rendering/materials/InertMaterialComponents.h"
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
// Registers the game's types after the base set-up, so they are known before a test builds a
// machine or attaches components.
class FsmPresentationActionsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        holms::app::RegisterGameTypes();
    }
};
}  // namespace

TEST_F(FsmPresentationActionsTest, ChangeLookAtTargetPointsTheHelpersControlAtTheTargetForNobodyInParticular)
{
    auto* helperObject = engine::GameObject::Create("LookHelper");
    auto* helper = helperObject->AddComponent<SplineLookatHelper>();
    auto* control = engine::GameObject::Create("LookZone")->AddComponent<LookAtSplineControl>();
    // Starts with a named character so that the later Unknown shows the action cleared it. Looking
    // at an object replaces looking at somebody.
    control->lookAtWho = CharacterIdentifier::Cassor;
    // The action is given the helper's object and reaches the control through this reference, so
    // the control can live on a different object.
    helper->lookAt = engine::Ref<LookAtSplineControl>(control);
    auto* target = engine::GameObject::Create("Kite");

    StateMachine* machine = MakeTestMachine();
    auto* change = machine->AddAction<ChangeLookAtTarget>("Run");
    // The target is given as an object, but what the control receives is that object's transform.
    change->lookAtTarget = Var(target);
    change->lookAtHelper = Var(helperObject);
    Step();
    EXPECT_EQ(control->lookAtWho, CharacterIdentifier::Unknown);
    EXPECT_EQ(control->lookAtWhat.Get(), target->GetTransform());
    Step();
    EXPECT_EQ(machine->GetActiveStateName(), "Done");
}

TEST_F(FsmPresentationActionsTest, ChangeLookAtTargetNamesWhatItMissedAndChangesNothing)
{
    auto* helperObject = engine::GameObject::Create("LookHelper");
    auto* helper = helperObject->AddComponent<SplineLookatHelper>();
    auto* control = engine::GameObject::Create("LookZone")->AddComponent<LookAtSplineControl>();
    control->lookAtWho = CharacterIdentifier::Odile;
    helper->lookAt = engine::Ref<LookAtSplineControl>(control);

    engine::test::LogCapture log;
    StateMachine* noTarget = MakeTestMachine("NoTarget");
    // This machine has a valid helper and lacks only the target. If the action wrote to the
    // control before checking both inputs, Odile would be lost here.
    noTarget->AddAction<ChangeLookAtTarget>("Run")->lookAtHelper = Var(helperObject);
    StateMachine* noHelper = MakeTestMachine("NoHelper");
    // The opposite case: a valid target, but no helper through which a control could be found.
    noHelper->AddAction<ChangeLookAtTarget>("Run")->lookAtTarget = Var(engine::GameObject::Create("Kite"));
    Step(2);
    // The message begins with the machine's name, which tells the two failures apart in one shared
    // log.
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "NoTarget: ChangeLookAtTarget is missing its look-at target"))
        << log.Describe();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "NoHelper: ChangeLookAtTarget is missing the look-at component of its helper"))
        << log.Describe();
    EXPECT_EQ(control->lookAtWho, CharacterIdentifier::Odile);
    EXPECT_EQ(noTarget->GetActiveStateName(), "Done");
    EXPECT_EQ(noHelper->GetActiveStateName(), "Done");
}

TEST_F(FsmPresentationActionsTest, PlayAudioClipPlaysAOneShotIn2DAndSendsItsEventWhenItEnds)
{
    // The test owns the clip and the action gets only a reference, so the clip has to live until
    // the last Step().
    auto clip = std::make_unique<engine::AudioClip>("chime", 22050);  // half a second
    auto* speaker = engine::GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    // Begins fully 3D so that is2D has something to change.
    source->spatialBlend = 1.0f;
    StateMachine* machine = MakeTestMachine("Logic", false);
    auto* play = machine->AddAction<QZFsmPlayAudioClipAction>("Run");
    play->sceneObject = On(speaker);
    play->volume = engine::FsmFloat(0.25f);
    play->is2D = engine::FsmBool(true);
    play->oneShotClip = engine::FsmObject(engine::Ref<engine::Object>(clip.get()));
    play->finishedEvent = engine::FsmEvent("yes");
    Step();
    // A one-shot is kept in a list apart from the source's own clip, which is why GetPlayCount()
    // stays 0 below.
    ASSERT_EQ(source->GetOneShots().size(), 1u);
    EXPECT_EQ(source->GetOneShots().front().clip.Get(), clip.get());
    EXPECT_EQ(source->GetOneShots().front().volumeScale, 0.25f);
    EXPECT_EQ(source->spatialBlend, 0.0f) << "made fully 2D";
    EXPECT_EQ(source->GetPlayCount(), 0) << "the source's own clip is not played";
    // Frames are 1/60 s. After 1 + 20 of them about 0.35 s have passed, less than the clip's 0.5
    // s. The next 20 bring it to about 0.68 s, past the end, and the event is sent.
    Step(20);
    EXPECT_EQ(machine->GetActiveStateName(), "Run") << "still playing";
    EXPECT_EQ(source->GetVolume(), 0.25f) << "the source follows the volume input while it plays";
    Step(20);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");
}

TEST_F(FsmPresentationActionsTest, PlayAudioClipWithoutAClipPlaysTheSourcesOwnAndWithoutASourceFinishes)
{
    // 44100 / 4 is 11025 samples, a quarter of a second, so the 30 frames (half a second) stepped
    // below are enough to play it out.
    auto clip = std::make_unique<engine::AudioClip>("hum", 44100 / 4);
    auto* speaker = engine::GameObject::Create("Speaker");
    auto* source = speaker->AddComponent<engine::AudioSource>();
    source->SetClip(clip.get());
    StateMachine* machine = MakeTestMachine("Logic", false);
    auto* play = machine->AddAction<QZFsmPlayAudioClipAction>("Run");
    play->sceneObject = On(speaker);
    // None differs from a volume of 0: it means the input is not used, so the 0.6 set on the
    // source has to survive.
    play->volume = engine::FsmFloat::None();
    play->finishedEvent = engine::FsmEvent("yes");
    source->SetVolume(0.6f);
    Step();
    EXPECT_EQ(source->GetPlayCount(), 1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetVolume(), 0.6f) << "a volume input of none leaves the source's volume";
    Step(30);
    EXPECT_EQ(machine->GetActiveStateName(), "Yes");

    StateMachine* silent = MakeTestMachine("Silent");
    // No scene object is set. The machine could follow either "yes" or the finish, so ending in
    // "Done" shows that the event was withheld.
    silent->AddAction<QZFsmPlayAudioClipAction>("Run")->finishedEvent = engine::FsmEvent("yes");
    Step(2);
    EXPECT_EQ(silent->GetActiveStateName(), "Done") << "no source: it finishes and sends nothing";
}

TEST_F(FsmPresentationActionsTest, ShowTutorialShowsEveryPromptAndNewOnesAndHidesThemOnExit)
{
    auto* first = engine::GameObject::Create("PromptA")->AddComponent<InteractiveTutorialGUI>();
    // Lets the first prompt start before any tutorial is requested, so it covers prompts that
    // already exist on entry. PromptB covers those made later.
    Step();
    StateMachine* machine = MakeTestMachine();
    auto* show = machine->AddAction<ShowTutorialGUIAnimation>("Run");
    show->showTutorial = InteractiveTutorialGUI::TutorialToShow::MoveForwards;
    Step();
    EXPECT_TRUE(first->IsShowing());
    auto* second = engine::GameObject::Create("PromptB")->AddComponent<InteractiveTutorialGUI>();
    Step();
    EXPECT_TRUE(second->IsShowing()) << "a prompt made while the state is active shows it too";
    EXPECT_EQ(machine->GetActiveStateName(), "Run") << "it never finishes";

    // The exit hides both prompts, the one found on entry and the one added while the state was
    // active.
    machine->SendEvent("leave");
    Step();
    EXPECT_FALSE(first->IsShowing());
    EXPECT_FALSE(second->IsShowing());
    // Made while the state is inactive. It stays hidden now, but the next entry will find it and
    // show it.
    auto* third = engine::GameObject::Create("PromptC")->AddComponent<InteractiveTutorialGUI>();
    Step();
    EXPECT_FALSE(third->IsShowing()) << "no longer listening";

    // Changed on the same action between two visits to the state, so the setting is seen to apply
    // at the next exit.
    show->hideOnExit = false;
    machine->SendEvent("again");
    Step();
    machine->SendEvent("leave");
    Step();
    EXPECT_TRUE(third->IsShowing()) << "without hideOnExit the prompts stay";
}

TEST_F(FsmPresentationActionsTest, SetMaterialColorSharesOneCopyAcrossTheGroupAndEasesTowardsTheTransition)
{
    const int colour = engine::Shader::PropertyToID("_Tint");
    // The source material lives on the test's stack, and the action must only read it. _Gloss is
    // set so that the copy can be shown to carry over existing properties.
    engine::Material base("Props/Lit");
    base.SetFloat(engine::Shader::PropertyToID("_Gloss"), 0.5f);
    auto* group = engine::GameObject::Create("Fence");
    group->AddComponent<ColorGroupArray>();
    auto* left = group->AddComponent<engine::MeshRenderer>();
    // Post is a child of the group's object and has no ColorGroupArray of its own, so its renderer
    // is reached only through the parent. "Elsewhere" has no parent and must be left alone.
    auto* post = engine::GameObject::Create("Post");
    post->GetTransform()->SetParent(group->GetTransform());
    auto* right = post->AddComponent<engine::MeshRenderer>();
    auto* outside = engine::GameObject::Create("Elsewhere")->AddComponent<engine::MeshRenderer>();

    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Amount", engine::FsmVariableType::Float);
    auto* fade = machine->AddAction<QZAction_SetMaterialColor>("Run");
    // Bound to a variable, so the test can move the transition while the state is active. The
    // variable is still 0 on the first frame, which gives the start colour.
    fade->transitionAmount = engine::FsmFloat::Bound("Amount");
    fade->fadeLerpSpeed = 6.0f;
    fade->colorGroup = Var(group);
    fade->_targetMaterial =
        engine::FsmValue<engine::Ref<engine::Material>>(engine::Ref<engine::Material>(&base));
    fade->startColor = engine::FsmColor(engine::Color(0, 0, 0, 1));
    fade->endColor = engine::FsmColor(engine::Color(1, 1, 1, 1));
    fade->namedColor = "_Tint";
    Step();
    engine::Material* copy = left->GetSharedMaterial();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &base) << "the group draws with a copy";
    EXPECT_EQ(right->GetSharedMaterial(), copy) << "one copy for the whole group";
    EXPECT_EQ(outside->GetSharedMaterial(), nullptr);
    EXPECT_EQ(copy->GetFloat(engine::Shader::PropertyToID("_Gloss")), 0.5f);
    EXPECT_EQ(copy->GetColor(colour), engine::Color(0, 0, 0, 1));
    EXPECT_FALSE(base.HasProperty(colour)) << "the source material is untouched";

    // The wanted red is now halfway from 0 to 1, that is 0.5. One frame covers 6 x 1/60 = 0.1 of
    // the distance, so red goes from 0 to 0.05 and does not jump.
    machine->FindVariable("Amount")->floatValue = 0.5f;
    Step();
    const float first = copy->GetColor(colour).r;
    EXPECT_NEAR(first, 0.05f, 1e-4f) << "a tenth of the way to half (6 x 1/60)";
    // Each frame leaves nine tenths of the remaining distance. After 120 more, 0.45 x 0.9^120 is
    // only a few millionths, well within the tolerance.
    Step(120);
    EXPECT_NEAR(copy->GetColor(colour).r, 0.5f, 1e-3f);
    EXPECT_EQ(machine->GetActiveStateName(), "Run") << "it never finishes";
}

TEST_F(FsmPresentationActionsTest, SetMaterialColorWithoutAMaterialDoesNothing)
{
    auto* group = engine::GameObject::Create("Fence");
    group->AddComponent<ColorGroupArray>();
    auto* renderer = group->AddComponent<engine::MeshRenderer>();
    StateMachine* machine = MakeTestMachine();
    auto* fade = machine->AddAction<QZAction_SetMaterialColor>("Run");
    fade->colorGroup = Var(group);
    // The amount is already at its end value, so the missing material is the only reason for
    // nothing to happen.
    fade->transitionAmount = engine::FsmFloat(1.0f);
    Step(3);
    EXPECT_EQ(renderer->GetSharedMaterial(), nullptr);
    // No copy is created when there is no source material, and the renderer keeps its empty slot.
    EXPECT_EQ(fade->targetMaterial, nullptr);
}

// The light's target follows the transition amount only when it changes; the controller eases the light.
TEST_F(FsmPresentationActionsTest, SetLightSetsTheControllersTargetAsTheAmountChanges)
{
    auto* lamp = engine::GameObject::Create("Lamp");
    auto* controller = lamp->AddComponent<LightController>();
    // Neither the start value 1 nor the target value 3, so any write by the action would show.
    controller->targetLightIntensity = 7.0f;
    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Amount", engine::FsmVariableType::Float);
    auto* set = machine->AddAction<QZAction_SetLight>("Run");
    set->lightControlObject = Var(lamp);
    set->transitionAmount = engine::FsmFloat::Bound("Amount");
    set->startLightIntensity = engine::FsmFloat(1.0f);
    set->targetLightIntensity = engine::FsmFloat(3.0f);
    set->startLightColor = engine::FsmColor(engine::Color(0, 0, 0, 1));
    set->targetLightColor = engine::FsmColor(engine::Color(1, 0.5f, 0, 1));
    // Amount and last amount are both 0. Entering the state therefore does not apply the start
    // intensity of 1, and the controller keeps its 7.
    Step(2);
    EXPECT_EQ(set->lightControl.Get(), controller);
    EXPECT_FLOAT_EQ(controller->targetLightIntensity, 7.0f) << "an amount equal to the last one sets nothing";

    machine->FindVariable("Amount")->floatValue = 0.5f;
    Step();
    // Halfway between the two ends: 1 + (3 - 1) x 0.5 = 2, and the colour is mixed in the same
    // way.
    EXPECT_FLOAT_EQ(controller->targetLightIntensity, 2.0f);
    EXPECT_EQ(controller->targetLightColor, engine::Color(0.5f, 0.25f, 0, 1));
    // Overwritten from outside while the amount stays at 0.5. An action that wrote every frame
    // would put 2 back.
    controller->targetLightIntensity = 9.0f;
    Step();
    EXPECT_FLOAT_EQ(controller->targetLightIntensity, 9.0f) << "set once per change";
    machine->FindVariable("Amount")->floatValue = 1.0f;
    Step();
    EXPECT_FLOAT_EQ(controller->targetLightIntensity, 3.0f);
    EXPECT_EQ(machine->GetActiveStateName(), "Run") << "it never finishes";
}

TEST_F(FsmPresentationActionsTest, SetLightWithoutALightControllerDoesNothing)
{
    auto* bare = engine::GameObject::Create("Bare");
    StateMachine* machine = MakeTestMachine();
    machine->AddVariable("Amount", engine::FsmVariableType::Float);
    auto* set = machine->AddAction<QZAction_SetLight>("Run");
    set->lightControlObject = Var(bare);
    set->transitionAmount = engine::FsmFloat::Bound("Amount");
    Step();
    // A real change from 0 to 1, which would set the light if there were a controller.
    machine->FindVariable("Amount")->floatValue = 1.0f;
    Step(3);
    EXPECT_EQ(set->lightControl.Get(), nullptr);
    // The last amount stays at 0: without a controller the action does not even record the change.
    EXPECT_FLOAT_EQ(set->transitionPrev, 0.0f);
}
