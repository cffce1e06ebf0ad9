/*
 * Plays an interaction that eases stage time forward by one second, holds it there and eases it
 * back, and checks each phase in exact sixteenth-second frames. The fixture writes the four
 * interaction events and the finished callback into one list, so their order can be compared as a
 * whole. Stage time starts at 3, peaks at 4 and returns to 3, while a camera override keyed
 * "STInteraction" and a CINEMATIC input block last as long as the interaction. The remaining tests
 * cover changed speeds and durations, an invalid state, colour grading and a disposed listener.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/director/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/event/Subscription.h"
#include "input/InputManager.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/controllers/StageTimeInteractionListener.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::CameraController;
using holms::InputManager;
using holms::StageTimeController_Interaction;
using stagetimetest::StageTimeTestLevel;
using Interaction = holms::StageTimeController_Interaction;

namespace
{
// A power of two, so frame times add up without rounding: sixteen frames are exactly one second,
// and the phase changes fall on predictable frames.
constexpr double kFrame = 1.0 / 16.0;

// Masks out the other block reasons, and reads as false when there is no input manager instance.
bool CinematicBlocked()
{
    const InputManager* input = InputManager::instance();
    return input &&
           (input->GetBlocked() & InputManager::BlockReason::CINEMATIC) != InputManager::BlockReason::NONE;
}

class StageTimeController_InteractionTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<StageTimeTestLevel>(true, 3.0f);
        director = engine::GameObject::Create("Camera", level->scene)->AddComponent<CameraController>();
        Step(1, kFrame);
        Record(Interaction::OnInteractionStarted, "started");
        Record(Interaction::OnInteractionBecameActive, "active");
        Record(Interaction::OnInteractionEndedActive, "ended active");
        Record(Interaction::OnInteractionFinished, "finished");
    }

    void TearDown() override
    {
        // The events are static and outlive the fixture, while the callbacks capture it, so the
        // subscriptions have to end before its members do.
        subscriptions.clear();
        level.reset();
        EngineTest::TearDown();
    }

    // The name is captured by value because the parameter is gone by the time the event fires.
    void Record(engine::Event<Interaction*>& event, std::string name)
    {
        subscriptions.push_back(event.Subscribe([this, name](Interaction*) { events.push_back(name); }));
    }

    // The callback writes to the same list as the events, which shows that it runs after
    // "finished". The returned reference keeps the interaction readable once the manager has
    // popped it.
    std::shared_ptr<Interaction> Push(const Interaction::StageTimeInteractionSettings& settings)
    {
        auto interaction =
            std::make_shared<Interaction>(settings, [this] { events.push_back("OnFinished"); });
        level->manager->PushTimeController(interaction);
        return interaction;
    }

    std::unique_ptr<StageTimeTestLevel> level;
    CameraController* director = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};
}  // namespace

TEST_F(StageTimeController_InteractionTest, EasesForwardHoldsAndEasesBackToWhereItBegan)
{
    const Interaction::StageTimeInteractionSettings settings;
    auto interaction = Push(settings);
    EXPECT_TRUE(CinematicBlocked());
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    EXPECT_NE(director->FindOverride("STInteraction"), nullptr);
    EXPECT_FALSE(level->manager->IsStageTimeInteractionActive());

    // One second in.
    float previousCompletion = 0.0f;
    for (int frame = 1; frame <= 16; ++frame)
    {
        Step(1, kFrame);
        SCOPED_TRACE(frame);
        const float ratio = static_cast<float>(frame) / 16.0f;
        EXPECT_FLOAT_EQ(level->Stage(), 3.0f + settings.inCurve.Evaluate(ratio));
        // Easing in uses the first half of the camera curve and easing out the second. At frame 8
        // the ratio is 0.5 and the curve is read at 0.25; on the way out the same ratio reads it
        // at 0.75.
        EXPECT_FLOAT_EQ(director->FindOverride("STInteraction")->power,
                        settings.cameraData.cameraBlendCurve.Evaluate(0.5f * ratio));
        const float completion = level->manager->GetStageTimeInteractionCompletion();
        EXPECT_GT(completion, previousCompletion);
        previousCompletion = completion;
    }
    EXPECT_FLOAT_EQ(level->Stage(), 4.0f);
    EXPECT_TRUE(level->manager->IsStageTimeInteractionActive());

    // Held for the pause (0.2 s): the frame that passes one second turns active, three more hold.
    Step(4, kFrame);
    EXPECT_EQ(interaction->activeState, Interaction::State::Active);
    EXPECT_FLOAT_EQ(level->Stage(), 4.0f);
    EXPECT_FLOAT_EQ(level->manager->GetStageTimeInteractionTimeRatio(), 1.0f);

    // Out again over a second.
    Step(1, kFrame);
    EXPECT_EQ(interaction->activeState, Interaction::State::Leaving);
    EXPECT_FLOAT_EQ(level->Stage(), 4.0f);
    for (int frame = 1; frame <= 16; ++frame)
    {
        Step(1, kFrame);
        SCOPED_TRACE(frame);
        const float ratio = static_cast<float>(frame) / 16.0f;
        EXPECT_FLOAT_EQ(level->Stage(), 3.0f + settings.outCurve.Evaluate(ratio));
        EXPECT_FLOAT_EQ(director->FindOverride("STInteraction")->power,
                        settings.cameraData.cameraBlendCurve.Evaluate(0.5f + 0.5f * ratio));
        const float completion = level->manager->GetStageTimeInteractionCompletion();
        EXPECT_GT(completion, previousCompletion);
        // Leaves room for float rounding in a ratio that ends at 1.
        EXPECT_LE(completion, 1.0f + 1e-6f);
        previousCompletion = completion;
    }
    EXPECT_FLOAT_EQ(level->Stage(), 3.0f);

    // The last easing frame already brings stage time back to 3; it takes one more to pop the
    // controller and release the camera and input.
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 3.0f);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_EQ(director->FindOverride("STInteraction"), nullptr);
    EXPECT_FALSE(CinematicBlocked());
    EXPECT_FALSE(level->manager->IsStageTimeInteractionActive());
    EXPECT_FLOAT_EQ(level->manager->GetStageTimeInteractionCompletion(), 0.0f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"started", "active", "ended active", "finished", "OnFinished"}));
}

TEST_F(StageTimeController_InteractionTest, ElapsedTimeAndStageOffsetFollowTheState)
{
    Interaction::StageTimeInteractionSettings settings;
    settings.animSpeedMultiplier = 2.0f;
    settings.animationDuration = 1.0f;
    settings.pauseDuration = 0.25f;
    auto interaction = Push(settings);
    // At double speed each one-second easing takes 0.5 s, so the total is 0.5 + 0.25 + 0.5 = 1.25
    // s.
    EXPECT_FLOAT_EQ(interaction->GetTotalPlayTime(), 1.25f);
    Step(4, kFrame);
    EXPECT_FLOAT_EQ(interaction->GetTimeElapsed(), 0.25f);
    // A quarter of a second has passed out of the 0.5 s easing, so the curve is read at its
    // middle. The offset of 0.5 on the start of 3 gives the 3.5 below.
    EXPECT_FLOAT_EQ(interaction->GetStageTimeOffset(), settings.inCurve.Evaluate(0.5f));
    EXPECT_FLOAT_EQ(interaction->CalculateStageTime(1.0f), 3.5f);
    // Eight frames complete the easing and the ninth turns active. Elapsed time is then 0.5 s, the
    // easing alone, and the play ratio is 0.5 / 1.25 = 0.4.
    Step(5, kFrame);
    EXPECT_EQ(interaction->activeState, Interaction::State::Active);
    EXPECT_FLOAT_EQ(interaction->GetTimeElapsed(), 0.5f);
    EXPECT_FLOAT_EQ(interaction->GetStageTimeOffset(), 1.0f);
    EXPECT_FLOAT_EQ(interaction->GetPlayRatio(), 0.4f);
}

TEST_F(StageTimeController_InteractionTest, WithoutASpeedTheEasingPhasesEndInTheirFirstFrame)
{
    Interaction::StageTimeInteractionSettings settings;
    // A speed of 0 must not stall the easing or divide by zero. Each phase is over in one frame:
    // active at 4, leaving at 4, then back at 3 and popped.
    settings.animSpeedMultiplier = 0.0f;
    settings.pauseDuration = 0.0f;
    auto interaction = Push(settings);
    Step(1, kFrame);
    EXPECT_EQ(interaction->activeState, Interaction::State::Active);
    EXPECT_FLOAT_EQ(level->Stage(), 4.0f);
    Step(1, kFrame);
    EXPECT_EQ(interaction->activeState, Interaction::State::Leaving);
    EXPECT_FLOAT_EQ(level->Stage(), 4.0f);
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(level->Stage(), 3.0f);
    EXPECT_EQ(level->manager->GetPushedController(), nullptr);
    EXPECT_FALSE(CinematicBlocked());
}

TEST_F(StageTimeController_InteractionTest, AnUnknownStateIsReportedAndLeavesStageTime)
{
    auto interaction = Push(Interaction::StageTimeInteractionSettings());
    // Stops partway through the easing, so that stage time is neither 3 nor 4 and a jump to either
    // end would show.
    Step(4, kFrame);
    const float before = level->Stage();
    // No enumerator is meant to have this value, so the update falls through to its error report.
    interaction->activeState = static_cast<Interaction::State>(7);
    engine::test::LogCapture log;
    Step(1, kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BAD")) << log.Describe();
    EXPECT_FLOAT_EQ(level->Stage(), before);
}

TEST_F(StageTimeController_InteractionTest, ColourGradeOverrideFollowsItsTexture)
{
    Interaction::StageTimeInteractionSettings settings;
    settings.colorGradePower = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f);
    auto interaction = Push(settings);
    EXPECT_FALSE(interaction->OverrideColorGrade());
    // Half of the one-second easing has passed, and the linear curve from 0 to 2 gives 1 there.
    // The strength follows the easing ratio, not the ratio of the whole play time.
    Step(8, kFrame);
    EXPECT_FLOAT_EQ(interaction->GetColorGradeStrength(), 1.0f);

    engine::Texture table("Grade");
    settings.colorGradeTexureOverride = &table;
    // Built but not pushed: whether there is an override depends on the texture in the settings
    // alone. The table is declared first and so outlives the interaction that points to it.
    const Interaction graded(settings);
    EXPECT_TRUE(graded.OverrideColorGrade());
    EXPECT_EQ(graded.GetColorGradeTexture(), &table);
}

TEST(StageTimeInteractionListener, DisposedListenerIgnoresInteractions)
{
    holms::StageTimeInteractionListener listener;
    listener.Dispose();
    // Braces are needed here; with parentheses the line would declare a function. The interaction
    // is created after the disposal and with no level around it.
    const Interaction interaction{Interaction::StageTimeInteractionSettings()};
    EXPECT_FALSE(listener.IsActive());
    EXPECT_FLOAT_EQ(listener.completion, 0.0f);
}
