/*
 * Checks what follows when a snapshot is used: the resolve event and the SnapshotOutro broadcast
 * go out, input is blocked, and after a delay the Overworld starts to load. The fixture builds a
 * small level by hand and collects both signals in one list, so their order can be compared too.
 * Further tests cover a deactivated snapshot, which must do none of this, and the components that
 * turn a resolve or a direct call into animator triggers. Those read the animator's pending
 * requests, so no real animation is needed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "flow/constellation/AnimTriggers.h"
#include "flow/constellation/SnapshotInteractiveObject.h"
#include "flow/constellation/TriggerAnimationOnSnapshotResolve.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "tests/flow/BroadcastRecorder.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using holms::GameLoadingScreen;
using holms::SnapshotInteractiveObject;
using Reason = holms::InputManager::BlockReason;

namespace
{
class SnapshotInteractiveObjectTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        const engine::Scene level = engine::SceneManager::CreateScene("Holm_S1");
        input = engine::GameObject::Create("Input", level)->AddComponent<holms::HolmInputManager>();
        auto* object = engine::GameObject::Create("Snapshot", level);
        feedback = engine::GameObject::Create("Feedback", level)->GetTransform();
        snapshot = object->AddComponent<SnapshotInteractiveObject>();
        // Short fades of 0.1 s, six steps at 60 a second, so the highlight has settled long before
        // the checks that follow a wait.
        snapshot->fadeInTime = 0.1f;
        snapshot->fadeOutTime = 0.1f;
        snapshot->inputFeedbackTransform = feedback;
        // The broadcast recorder and the event handler below append to the same list, which makes
        // the order between the two visible.
        flowtest::MakeBroadcastRecorder({"SnapshotOutro"}, heard);
        SnapshotInteractiveObject::OnTriggeredSnapshotResolve.Add(owner(),
                                                                  [this] { heard.push_back("event"); });
    }

    holms::HolmInputManager* input = nullptr;
    engine::Transform* feedback = nullptr;
    SnapshotInteractiveObject* snapshot = nullptr;
    std::vector<std::string> heard;
};
}  // namespace

TEST_F(SnapshotInteractiveObjectTest, AUseResolvesTheSnapshotBlocksInputAndLeavesForTheOverworldThroughWhite)
{
    Step(60);
    EXPECT_NEAR(snapshot->value, 1.0f, 1e-3f) << "highlighted while usable";
    // The scale runs from 1 at value 0 to 3 at value 1, so it changes twice as fast as the value;
    // hence a tolerance of 2e-3 here against 1e-3 above.
    EXPECT_NEAR(feedback->GetLocalScale().y, 3.0f, 2e-3f);

    EXPECT_TRUE(snapshot->DoInteract(nullptr));
    // The event comes before the broadcast, and both have gone out by the time DoInteract returns,
    // without a step.
    EXPECT_EQ(heard, (std::vector<std::string>{"event", "SnapshotOutro"}));
    // Masked with CINEMATIC, so the check holds even if input is blocked for further reasons as
    // well.
    EXPECT_NE(input->GetBlocked() & Reason::CINEMATIC, Reason::NONE);

    // 355 steps are about 5.92 s, and the ten below bring the total to 365, about 6.08 s. The two
    // checks thus close in on an exit delay of 6 s from both sides.
    Step(6 * 60 - 5);
    EXPECT_FALSE(GameLoadingScreen::IsLoading()) << "the exit waits its delay";
    EXPECT_LT(snapshot->value, 0.01f) << "no longer usable: the highlight fades";
    EXPECT_NEAR(feedback->GetLocalScale().y, 1.0f, 0.02f);
    Step(10);
    // An assertion that ends the test here, because the next line reads the first entry of
    // scenesToLoad.
    ASSERT_TRUE(GameLoadingScreen::IsLoading());
    EXPECT_EQ(GameLoadingScreen::scenesToLoad->front().sceneName, "Overworld");
    EXPECT_TRUE(GameLoadingScreen::doSnapshotLoading);
    EXPECT_NE(input->GetBlocked() & Reason::CINEMATIC, Reason::NONE) << "still blocked while loading";
}

TEST_F(SnapshotInteractiveObjectTest, ADeactivatedSnapshotIgnoresAUse)
{
    snapshot->SetIsActivated(false);
    // The refusal must be complete: false is returned, neither signal is heard and no block is
    // left on the input.
    EXPECT_FALSE(snapshot->DoInteract(nullptr));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(input->GetBlocked(), Reason::NONE);
}

namespace
{
// Builds an object whose animator knows the given names as trigger parameters. The single Idle
// state is there only to give the controller a layer; the tests never look at it.
engine::Animator* MakeAnimator(const std::vector<std::string>& triggers)
{
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const std::string& name : triggers)
        controller->parameters.push_back(
            engine::AnimatorControllerParameter::Make(name, engine::AnimatorParameterType::Trigger));
    controller->layers = {{"Base Layer", {{"Idle", 1.0f, true}}}};
    auto* animator = engine::GameObject::Create("Animated")->AddComponent<engine::Animator>();
    animator->SetController(controller);
    return animator;
}

// Collects the ids of the SetTrigger requests in the order they were made and skips the other
// kinds. Repeats are kept, so a trigger set twice shows up twice.
std::vector<int32_t> TriggersSet(const engine::Animator* animator)
{
    std::vector<int32_t> ids;
    for (const engine::AnimatorRequest& request : animator->GetRequests())
        if (request.kind == engine::AnimatorRequest::Kind::SetTrigger)
            ids.push_back(request.id);
    return ids;
}
}  // namespace

TEST_F(SnapshotInteractiveObjectTest, TheResolveTriggersTheListeningAnimation)
{
    engine::Animator* animator = MakeAnimator({"Resolve"});
    auto* trigger = animator->GetGameObject()->AddComponent<holms::TriggerAnimationOnSnapshotResolve>();
    // Checked before any step: the component has found the animator as soon as it is added.
    EXPECT_EQ(trigger->animator.Get(), animator) << "its own object's animator";
    Step();
    // Nothing is set by the start alone, so the trigger seen below can only come from the use.
    EXPECT_TRUE(TriggersSet(animator).empty());
    snapshot->DoInteract(nullptr);
    EXPECT_EQ(TriggersSet(animator), std::vector<int32_t>{engine::Animator::StringToHash("Resolve")});
}

TEST_F(SnapshotInteractiveObjectTest, TheCloudHooksSetTheirTriggers)
{
    engine::Animator* animator = MakeAnimator({"CloudDissipate", "CloudQuickDissipate", "CloudRespawn"});
    auto* clouds = animator->GetGameObject()->AddComponent<holms::AnimTrigger_ConstellationClouds>();
    // Handed over by the test here, while the resolve trigger above finds its animator by itself.
    clouds->animator = animator;
    Step();
    clouds->DissipateClouds();
    clouds->QuickDissipateClouds();
    clouds->RespawnClouds();
    // Comparing whole lists checks that each hook sets its own trigger once, in call order, and
    // nothing besides.
    EXPECT_EQ(TriggersSet(animator),
              (std::vector<int32_t>{engine::Animator::StringToHash("CloudDissipate"),
                                    engine::Animator::StringToHash("CloudQuickDissipate"),
                                    engine::Animator::StringToHash("CloudRespawn")}));
}
