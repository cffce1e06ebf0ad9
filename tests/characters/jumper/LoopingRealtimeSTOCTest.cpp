#include "characters/jumper/LoopingRealtimeSTOC.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/fsm/FsmStateAction.h"
#include "tests/characters/footsteps/CharacterTestRig.h"
#include "tests/stagetime/SceneTestSupport.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
constexpr double kFrame = 0.125;
constexpr int32_t kStandUp = 300;
constexpr int32_t kSitDown = 400;
constexpr int32_t kRest = 500;

using stagetimetest::RecordEntry;

// A creature on a 30 m path that rests at controller times 1, 3 and 5 of a 6 s lap and hops at twice
// real time; standing up and sitting down take half a second each.
class LoopingRealtimeSTOCTest : public test::CharacterTestRig
{
protected:
    void SetUp() override
    {
        CharacterTestRig::SetUp();
        for (const auto& [identifier, length] : {std::pair{kStandUp, 0.5f}, {kSitDown, 0.5f}, {kRest, 1.0f}})
        {
            CharacterData::AnimationData clip;
            clip.name = "Clip" + std::to_string(identifier);
            clip.identifier = identifier;
            clip.type = CharacterAnimationType::Action;
            clip.clipLength = length;
            data->fullBodyAnimationData.push_back(clip);
        }
        engine::Spline* path = MakeLine("Path", 30.0f);
        rig = AddCharacter("Hopper", path, 0.0f);
        StartLevel();

        engine::GameObject* scripting = engine::GameObject::Create("Scripting");
        fsm = scripting->AddComponent<engine::StateMachine>();
        fsm->AddState("Idle");
        for (const char* name : {"EnterRest", "DidRest", "BeginWake", "FullyWoke"})
        {
            fsm->AddState(name);
            fsm->AddAction<RecordEntry>(name, name, &events);
            fsm->AddGlobalTransition(name, name);
        }

        creature = engine::GameObject::Create("Creature")->AddComponent<LoopingRealtimeSTOC>();
        creature->controller.Reset(rig.controller);
        creature->character.Reset(rig.character);
        creature->sittingTimes = {1.0f, 3.0f, 5.0f};
        creature->loopDuration = 6.0f;
        creature->speed = 2.0f;
        creature->activateAnim = kStandUp;
        creature->deactivateAnim = kSitDown;
        creature->deactivatedLoopAnim = kRest;
        creature->setRealtimeAnimationSpeedOnStart = 1.0f;
        creature->targetFSM.Reset(fsm);
        Step(2, kFrame);
    }

    /// Steps until the condition holds; false after `frames` frames without it.
    bool StepUntil(const std::function<bool()>& condition, int frames = 200)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (condition())
                return true;
            Step(1, kFrame);
        }
        return condition();
    }

    bool InState(LoopingAnimState state) const { return creature->animState() == state; }

    /// Deactivated and back: the wake signal.
    void Wake()
    {
        creature->SetIsActivated(false);
        creature->SetIsActivated(true);
    }

    Rig rig;
    engine::StateMachine* fsm = nullptr;
    LoopingRealtimeSTOC* creature = nullptr;
    std::vector<std::string> events;
};

TEST_F(LoopingRealtimeSTOCTest, StartsRestingAtItsFirstSittingTime)
{
    EXPECT_EQ(creature->animState(), LoopingAnimState::Deactivated);
    EXPECT_EQ(events, (std::vector<std::string>{"DidRest", "DidRest"}));
    EXPECT_EQ(creature->manualTime, 1.0f);
    EXPECT_NEAR(rig.controller->GetVirtualTime(), 1.0f, 1e-5f);
    EXPECT_TRUE(rig.animator->IsPlayingRealTimeAnimation());
    // Resting loops on: it is still resting well after a clip length.
    Step(20, kFrame);
    EXPECT_TRUE(rig.animator->IsPlayingRealTimeAnimation());
    EXPECT_EQ(creature->animState(), LoopingAnimState::Deactivated);
}

TEST_F(LoopingRealtimeSTOCTest, WakesHopsFromRestToRestAndSitsDownWhenDeactivated)
{
    events.clear();
    Wake();
    EXPECT_EQ(creature->animState(), LoopingAnimState::Activating);
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Activated); }));
    EXPECT_EQ(events, (std::vector<std::string>{"BeginWake", "FullyWoke"}));

    // The first hop, 1 to 3, takes a real second at twice real time.
    ASSERT_TRUE(StepUntil([&] { return creature->currentLandingPoint == 1; }, 12));
    // Landed, and already on the next hop, from exactly 3.
    EXPECT_NEAR(creature->manualTime, 3.0f + 2.0f * kFrame, 1e-5f);
    EXPECT_EQ(creature->animState(), LoopingAnimState::Activated);
    Step(2, kFrame);
    EXPECT_NEAR(rig.controller->GetVirtualTime(), creature->manualTime, 1e-4f);
    EXPECT_GT(rig.body->splineOffset(), 3.0f * kPropSpeed);

    // Deactivated mid-hop: it finishes the hop to 5, then sits down and rests.
    creature->SetIsActivated(false);
    EXPECT_EQ(creature->animState(), LoopingAnimState::Activated);
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Deactivating); }));
    EXPECT_EQ(creature->currentLandingPoint, 2);
    EXPECT_GE(creature->manualTime, 5.0f);
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Deactivated); }));
    EXPECT_EQ(events.back(), "DidRest");
    EXPECT_EQ(events[events.size() - 2], "EnterRest");
    Step(2, kFrame);
    EXPECT_TRUE(rig.animator->IsPlayingRealTimeAnimation());
}

TEST_F(LoopingRealtimeSTOCTest, TheLastHopRunsOnAroundTheLapAndTheNextStartsBackAtItsRest)
{
    creature->currentLandingPoint = 2;
    Wake();
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Activated); }));
    // A hop's first step already advances.
    EXPECT_NEAR(creature->manualTime, 5.0f + 2.0f * kFrame, 1e-5f);
    // 5 to 1 of the next lap: the forced time passes the lap's end, up to 7.
    float furthest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            furthest = std::max(furthest, creature->manualTime);
            return creature->currentLandingPoint == 0;
        }));
    EXPECT_GE(furthest, 7.0f);
    EXPECT_LT(furthest, 7.0f + 2.0f * kFrame + 1e-4f);
    // The next hop starts again from the resting time itself.
    EXPECT_NEAR(creature->manualTime, 1.0f + 2.0f * kFrame, 1e-5f);
    EXPECT_NEAR(rig.controller->GetVirtualTime(), creature->manualTime, 1e-5f);
}

TEST_F(LoopingRealtimeSTOCTest, ActivationIsNoticedOnlyWhenResting)
{
    // Setting the current value raises nothing.
    int activated = 0;
    int deactivated = 0;
    engine::Subscription on = creature->OnActivated.Subscribe([&] { ++activated; });
    engine::Subscription off = creature->OnDeactivated.Subscribe([&] { ++deactivated; });
    creature->SetIsActivated(true);
    EXPECT_EQ(activated, 0);
    Wake();
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(deactivated, 1);

    // Signals while standing up do not restart it; a wake while sitting down stands it up again.
    events.clear();
    Wake();
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Activated); }));
    creature->SetIsActivated(false);
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Deactivating); }));
    creature->SetIsActivated(true);
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Activating); }));
    ASSERT_TRUE(StepUntil([&] { return InState(LoopingAnimState::Activated); }));
}

TEST_F(LoopingRealtimeSTOCTest, WithoutSittingTimesItReportsAndStays)
{
    engine::test::LogCapture log;
    auto* lost = engine::GameObject::Create("Lost")->AddComponent<LoopingRealtimeSTOC>();
    lost->controller.Reset(rig.controller);
    Step(1, kFrame);
    lost->SetIsActivated(false);
    lost->SetIsActivated(true);
    EXPECT_EQ(lost->animState(), LoopingAnimState::Activating);
    lost->FinishedStandup();
    EXPECT_EQ(lost->animState(), LoopingAnimState::Activating);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Describe();
}

}  // namespace
}  // namespace holms
