/*
 * Moves stage time by hand and checks the pose an AnimationAccumulator gives its animator. The
 * accumulator keeps a timer in seconds for each animator state, adds the clock's movement to the
 * current one and turns it into a normalised time. From the numbers used here, "Spin" is a loop of
 * 4 s and "Open" a 2 s clip that stops at its end.
 */
#include "stagetime/animation/AnimationAccumulator.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "tests/stagetime/AnimatedPropTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::kOpen;
using test::kSpin;
using test::LayerTime;

class AnimationAccumulatorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        animator = test::MakeAnimatedProp("Clock");
        accumulator = animator->GetGameObject()->AddComponent<AnimationAccumulator>();
    }

    /// One update with the clock moved on by `delta`.
    void Advance(float delta)
    {
        // SetTime gives the clock a delta equal to the move, negative for a step backwards. It
        // needs a manager; without one no clock moves.
        StageTimeManager::SetTime(TimeType::StageTime,
                                  StageTimeManager::GetTime(TimeType::StageTime) + delta);
        accumulator->Update();
    }

    engine::Animator* animator = nullptr;
    AnimationAccumulator* accumulator = nullptr;
};

TEST_F(AnimationAccumulatorTest, EachStateKeepsItsOwnTimer)
{
    Step();
    ASSERT_EQ(accumulator->animator.Get(), animator);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);

    // Switched away without a transition: "Open" starts its own timer.
    animator->Play(kOpen, 0, 0.0f);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);
    // The timer reaches 5.5 s, past the clip's 2 s, so the pose is held at 1.
    Advance(5.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 1.0f);

    // Back to "Spin": it continues from its 1 s.
    animator->Play(kSpin, 0, 0.0f);
    Advance(4.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);
    // The timer itself is not wrapped: 5 s / 4 s = 1.25, which poses 0.25.
    EXPECT_FLOAT_EQ(accumulator->stateTimers[kSpin], 5.0f);

    // Backwards through the loop's start wraps.
    Advance(-2.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.75f);
    // From 3 s to -1 s, or -0.25 loops, which wraps to 0.75.
    Advance(-4.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.75f);
}

TEST_F(AnimationAccumulatorTest, AStateEnteredThroughATransitionStartsAtZero)
{
    Step();
    animator->Play(kOpen, 0, 0.0f);
    Advance(1.5f);
    animator->Play(kSpin, 0, 0.0f);
    Advance(1.0f);

    // A transition resets the 1.5 s "Open" had gathered, unlike Play, and the update that notices
    // it adds nothing.
    animator->CrossFade(kOpen, 0.3f, 0);
    Advance(0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, kOpen);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.0f);
    EXPECT_FLOAT_EQ(accumulator->stateTimers[kOpen], 0.0f);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.5f);
}

TEST_F(AnimationAccumulatorTest, StartsPausedAtItsStartTimeAndHoldsItOutsidePlay)
{
    accumulator->startPaused = true;
    accumulator->startAnimationAtTime = 2.0f;
    Step();
    EXPECT_FALSE(accumulator->GetEnabled());
    EXPECT_EQ(animator->GetSpeed(), 0.0f);

    // Enabling poses the start time and lets the animator run again.
    accumulator->SetEnabled(true);
    EXPECT_EQ(animator->GetSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.5f);

    engine::Application::SetIsPlaying(false);
    Advance(1.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.5f);
}

}  // namespace
}  // namespace holms
