/*
 * Tests of two components that pose an Animator from the stage time instead of letting it play by
 * itself. The first turns the time since its start into a normalised time for the current state of
 * each layer. The second plays one entry chosen from a list, with its own duration, looping flag
 * and a common speed. Both are updated by hand after the clock is set, then the layer times are
 * read back, so going back in time must give the same pose as going forwards.
 */
#include "stagetime/animation/SimpleStageTimeAnimator.h"

#include <gtest/gtest.h>

#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "tests/stagetime/AnimatedPropTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using test::kOpen;
using test::kSpin;
using test::kWave;
using test::LayerTime;

TEST(SimpleStageTimeAnimator, NormalisedTimeClampsOrWraps)
{
    struct Case
    {
        float time;
        bool looping;
        float expected;
    };
    // Start 2, length 4.
    const Case cases[] = {
        {0.0f, false, 0.0f},  {0.0f, true, 0.0f},   {4.0f, false, 0.5f}, {4.0f, true, 0.5f},
        {10.0f, false, 1.0f}, {11.0f, true, 0.25f}, {6.0f, true, 0.0f},
    };
    // Looping at 11 gives (11 - 2) / 4 = 2.25, which wraps to 0.25, and a full lap at 6 wraps to
    // 0. Before the start the result is 0 even when looping, not a wrapped -0.5.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.time << (c.looping ? " looping" : " once"));
        EXPECT_FLOAT_EQ(SimpleStageTimeAnimator::NormalisedTimeAt(c.time, 2.0f, 4.0f, c.looping), c.expected);
    }
    // A length of zero gives 0 instead of dividing by it.
    EXPECT_EQ(SimpleStageTimeAnimator::NormalisedTimeAt(5.0f, 0.0f, 0.0f, true), 0.0f);
}

class SimpleStageTimeAnimatorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        animator = test::MakeAnimatedProp("Windmill");
        player = animator->GetGameObject()->AddComponent<SimpleStageTimeAnimator>();
        player->startTime = 1.0f;
        // The fixture runs the start-up phases itself, Initialise before Link, so that the tests
        // can call PlayMode_Update without stepping a frame.
        player->PlayMode_Initialise();
        player->PlayMode_Link();
    }

    void UpdateAt(float time)
    {
        StageTimeManager::SetTime(TimeType::StageTime, time);
        player->PlayMode_Update();
    }

    engine::Animator* animator = nullptr;
    SimpleStageTimeAnimator* player = nullptr;
};

TEST_F(SimpleStageTimeAnimatorTest, PosesEveryLayerFromTheClockInEitherDirection)
{
    // Forwards, backwards and forwards again over the same moments: the same pose each time.
    const float times[] = {0.0f, 2.0f, 3.5f, 5.5f, 3.5f, 2.0f, 0.5f, 3.5f};
    for (const float time : times)
    {
        SCOPED_TRACE(time);
        UpdateAt(time);
        // The layers' states last 4 s and 1 s. At 3.5, which is 2.5 s after the start, the base
        // layer is at 0.625 and the second at 0.5.
        const float expectedBase = SimpleStageTimeAnimator::NormalisedTimeAt(time, 1.0f, 4.0f, true);
        const float expectedArms = SimpleStageTimeAnimator::NormalisedTimeAt(time, 1.0f, 1.0f, true);
        EXPECT_FLOAT_EQ(LayerTime(*animator, 0), expectedBase);
        EXPECT_FLOAT_EQ(LayerTime(*animator, 1), expectedArms);
        // One field serves both layers, so after an update it holds the value of the second.
        EXPECT_FLOAT_EQ(player->normalisedTime, expectedArms);
    }

    // A one-shot state holds its last frame.
    animator->Play(kOpen, 0, 0.0f);
    UpdateAt(9.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, kOpen);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 1.0f);
}

TEST_F(SimpleStageTimeAnimatorTest, FollowsItsOwnClockAndStopsWhenSwitchedOff)
{
    player->timeType = TimeType::AltTime_Glitch;
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 2.0f);
    // The helper sets the stage clock to 3, which would give 0.5. The glitch clock at 2 gives (2 -
    // 1) / 4 = 0.25.
    UpdateAt(3.0f);
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);

    player->SetEnabled(false);
    // Following the clock to 3 would move the layer to 0.5, so staying at 0.25 shows that nothing
    // was posed. The same holds below with the player on and the Animator off.
    StageTimeManager::SetTime(TimeType::AltTime_Glitch, 3.0f);
    player->PlayMode_Update();
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);

    player->SetEnabled(true);
    animator->SetEnabled(false);
    player->PlayMode_Update();
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.25f);
}

class SimpleStageTimeStateAnimatorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        animator = test::MakeAnimatedProp("Gate");
        player = animator->GetGameObject()->AddComponent<SimpleStageTimeStateAnimator>();
        // The last two entries cannot be played on the base layer: one has no state, the other
        // names a state of another layer.
        player->animationStates = {{.animationState = kOpen, .duration = 2.0f},
                                   {.animationState = kSpin, .duration = 4.0f, .looping = true},
                                   {.animationState = 0, .duration = 1.0f},
                                   {.animationState = kWave, .duration = 1.0f}};
        player->animSpeed = 2.0f;
        Step();
    }

    void UpdateAt(float time)
    {
        StageTimeManager::SetTime(TimeType::StageTime, time);
        player->Update();
    }

    engine::Animator* animator = nullptr;
    SimpleStageTimeStateAnimator* player = nullptr;
};

TEST_F(SimpleStageTimeStateAnimatorTest, PlaysTheChosenEntryAtItsSpeed)
{
    struct Case
    {
        int32_t entry;
        float time;
        int32_t state;
        float expected;
    };
    // At speed 2 "Open" lasts 1 s and "Spin" 2 s.
    const Case cases[] = {
        {0, 0.5f, kOpen, 0.5f},  {0, 3.0f, kOpen, 1.0f},  {1, 3.0f, kSpin, 0.5f},
        {1, 0.5f, kSpin, 0.25f}, {7, 0.5f, kSpin, 0.25f}, {-3, 0.5f, kOpen, 0.5f},
    };
    // Entry 1 at 3 s gives 3 * 2 / 4 = 1.5, which wraps to 0.5. Entry 7 is clamped to 3, whose
    // state the base layer lacks, so "Spin" stays at 0.25 from the case before; the order of these
    // cases matters.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " at " << c.time);
        player->playingState = c.entry;
        UpdateAt(c.time);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, c.state);
        EXPECT_FLOAT_EQ(LayerTime(*animator, 0), c.expected);
    }
    // An index out of range is written back clamped.
    EXPECT_EQ(player->playingState, 0);
    player->playingState = 9;
    UpdateAt(0.0f);
    EXPECT_EQ(player->playingState, 3);
}

TEST_F(SimpleStageTimeStateAnimatorTest, LeavesTheAnimatorForEmptyOrMissingStates)
{
    UpdateAt(0.5f);
    // Clearing the record after a normal update leaves only what the unplayable entries ask for,
    // which must be nothing.
    animator->ClearRequests();
    // An entry without a state, and one the layer does not have ("Wave" is on the other layer).
    for (const int32_t entry : {2, 3})
    {
        player->playingState = entry;
        UpdateAt(0.75f);
    }
    EXPECT_TRUE(animator->GetRequests().empty());

    // With an empty list there is no valid index to clamp to, so playingState keeps its 3.
    player->animationStates.clear();
    UpdateAt(0.75f);
    EXPECT_EQ(player->playingState, 3);
    EXPECT_TRUE(animator->GetRequests().empty());
}

TEST_F(SimpleStageTimeStateAnimatorTest, RebindsAnAnimatorThatLostItsBinding)
{
    player->playingState = 1;
    // Setting a controller while the object is inactive leaves the Animator unbound, as the
    // assertion confirms. The update must bind it before posing: 1 * 2 / 4 = 0.5.
    animator->GetGameObject()->SetActive(false);
    animator->SetController(test::PropController());
    ASSERT_FALSE(animator->IsInitialized());
    UpdateAt(1.0f);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_FLOAT_EQ(LayerTime(*animator, 0), 0.5f);
}

}  // namespace
}  // namespace holms
