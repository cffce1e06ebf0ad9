/*
 * Checks the registry that holds time blocks per clock and turns them into limits and block
 * ratios. A forward block caps time from above and a backward block from below; the ratio rises
 * from 0 at its soft time to 1 at its hard time. Blocks are made either through the component, or
 * through static calls that need a live registry and file the block under an id. Later tests check
 * what becomes of both kinds on a scene unload, a destroyed registry and a refused second one.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/time/StageTimeBlockers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::Direction;
using holms::FloatRange;
using holms::StageTimeBlockers;
using holms::TimeType;

namespace
{
// The upper limit reported for a clock that has no forward block.
constexpr float kMax = std::numeric_limits<float>::max();

// The clocks the loops below go through. NONE is absent because the registry has no block lists
// for it.
constexpr TimeType kBlockableClocks[] = {
    TimeType::StageTime,
    TimeType::RealTime,
    TimeType::ContinuousSceneTime,
    TimeType::ContinuousSceneTimeDeprecated,
    TimeType::AltTime_Glitch,
    TimeType::AltTime_GlitchedOffset,
    TimeType::CumulativeIncreasing,
};

class StageTimeBlockersTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The registry gets a scene of its own, so tests can create and unload another one beside
        // it.
        level = engine::SceneManager::CreateScene("Level");
        blockers = engine::GameObject::Create("Blockers", level)->AddComponent<StageTimeBlockers>();
    }

    engine::Scene level;
    // Belongs to its game object, so it must not be used after a test has destroyed that object.
    StageTimeBlockers* blockers = nullptr;
};
}  // namespace

TEST_F(StageTimeBlockersTest, WithoutBlocksEveryClockIsOpen)
{
    for (TimeType type : kBlockableClocks)
    {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(blockers->GetHardLimits(type), FloatRange(0.0f, kMax));
        EXPECT_EQ(blockers->GetSoftLimits(type), FloatRange(0.0f, kMax));
        EXPECT_FLOAT_EQ(blockers->GetForwardsBlockRatio(type, 5.0f), 0.0f);
        EXPECT_FLOAT_EQ(blockers->GetBackwardsBlockRatio(type, 5.0f), 0.0f);
    }
}

TEST_F(StageTimeBlockersTest, EachClockKeepsItsOwnBlocks)
{
    for (TimeType type : kBlockableClocks)
    {
        SCOPED_TRACE(static_cast<int>(type));
        // The time depends on the clock's number, so a block filed under the wrong clock would
        // show up as a wrong limit.
        const float at = 10.0f + static_cast<float>(type);
        auto forward = blockers->CreateTimeBlock(type, Direction::Forwards, at, 0.5f);
        auto backward = blockers->CreateTimeBlock(type, Direction::Backwards, 2.0f, 0.5f);
        EXPECT_EQ(blockers->GetHardLimits(type), FloatRange(2.0f, at));
        // Soft limits lie inside the hard ones by the soft length of 0.5. The ratios below are
        // taken 0.25 from the hard times, the middle of each span.
        EXPECT_EQ(blockers->GetSoftLimits(type), FloatRange(2.5f, at - 0.5f));
        EXPECT_FLOAT_EQ(blockers->GetForwardsBlockRatio(type, at - 0.25f), 0.5f);
        EXPECT_FLOAT_EQ(blockers->GetBackwardsBlockRatio(type, 2.25f), 0.5f);
        // Blocks of the clocks before this one are not seen here.
        EXPECT_EQ(blockers->GetForwardsBlockRatio(type, at - 1.0f), 0.0f);
    }
    // A second pass once all these clocks have blocks, which catches a later clock that disturbed
    // the limit of an earlier one.
    for (TimeType type : kBlockableClocks)
        EXPECT_FLOAT_EQ(blockers->GetMaxHardLimit(type), 10.0f + static_cast<float>(type));
}

TEST_F(StageTimeBlockersTest, ForwardBlockRatioGrowsAcrossItsSoftSpan)
{
    // The soft time is 10 - 0.2 = 9.8, and the ratio is (time - 9.8) / 0.2, held at 0 before the
    // span and at 1 beyond it. Time 9.9 gives 0.5.
    auto block = blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 10.0f, 0.2f);
    EXPECT_FLOAT_EQ(block->hardBlockTime, 10.0f);
    EXPECT_FLOAT_EQ(block->softBlockTime, 9.8f);
    EXPECT_FLOAT_EQ(block->GetForwardsBlockRatioAtTime(9.7f), 0.0f);
    // Close to 10, neighbouring floats are about 1e-6 apart, and dividing by the short span
    // magnifies that error, hence the wider tolerance.
    EXPECT_NEAR(block->GetForwardsBlockRatioAtTime(9.9f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(block->GetForwardsBlockRatioAtTime(10.0f), 1.0f);
    EXPECT_FLOAT_EQ(block->GetForwardsBlockRatioAtTime(25.0f), 1.0f);
    EXPECT_EQ(block->GetBlockRange(), FloatRange(9.8f, 10.0f));
    EXPECT_EQ(block->ToString(), "Block:10(9.8)[0.5]");
}

TEST_F(StageTimeBlockersTest, BackwardBlockRatioGrowsTowardsItsHardTime)
{
    // The mirror image of a forward block: the soft time is 2 + 0.2, and the ratio rises as time
    // falls from 2.2 to 2.
    auto block = blockers->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 2.0f, 0.2f);
    EXPECT_FLOAT_EQ(block->softBlockTime, 2.2f);
    EXPECT_FLOAT_EQ(block->GetBackwardsBlockRatioAtTime(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(block->GetBackwardsBlockRatioAtTime(-1.0f), 1.0f);
    EXPECT_NEAR(block->GetBackwardsBlockRatioAtTime(2.1f), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(block->GetBackwardsBlockRatioAtTime(2.3f), 0.0f);
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 2.0f);
    EXPECT_FLOAT_EQ(blockers->GetMinSoftLimit(TimeType::StageTime), 2.2f);
}

TEST_F(StageTimeBlockersTest, TheNearestBlockOfADirectionDominates)
{
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 10.0f, 0.2f);
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 8.0f, 0.2f);
    EXPECT_FLOAT_EQ(blockers->GetMaxHardLimit(TimeType::StageTime), 8.0f);
    EXPECT_FLOAT_EQ(blockers->GetMaxSoftLimit(TimeType::StageTime), 7.8f);
    // The block at 10 alone would give (9.95 - 9.8) / 0.2 = 0.75. The time is already past the
    // hard limit of 8, so the nearer block makes it 1.
    EXPECT_FLOAT_EQ(blockers->GetForwardsBlockRatio(TimeType::StageTime, 9.95f), 1.0f);

    // For backward blocks the highest one wins: the hard limit is 3 and the soft limit 3 + 0.5.
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 1.0f, 0.5f);
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, 3.0f, 0.5f);
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 3.0f);
    EXPECT_FLOAT_EQ(blockers->GetMinSoftLimit(TimeType::StageTime), 3.5f);
}

TEST_F(StageTimeBlockersTest, LimitsStayWithinZeroAndTheLargestFloat)
{
    // The hard time of -3 and the soft time of -2.8 both lie below zero and are raised to it.
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Backwards, -3.0f, 0.2f);
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 0.0f);
    EXPECT_FLOAT_EQ(blockers->GetMinSoftLimit(TimeType::StageTime), 0.0f);
}

TEST_F(StageTimeBlockersTest, RemovingPrefersTheBackwardListAndRefusesStrangers)
{
    // One block is filed in both lists, so a single removal shows which list is searched first. A
    // call takes out one entry only, and the second list needs a call of its own.
    auto shared = std::make_shared<StageTimeBlockers::BlockData>(5.0f, 5.0f);
    blockers->Add(TimeType::StageTime, Direction::Forwards, shared);
    blockers->Add(TimeType::StageTime, Direction::Backwards, shared);
    auto* blocks = (*blockers)[TimeType::StageTime];
    ASSERT_NE(blocks, nullptr);

    EXPECT_TRUE(blockers->RemoveBlock(TimeType::StageTime, shared.get()));
    EXPECT_TRUE(blocks->backwardBlocks.empty());
    EXPECT_EQ(blocks->forwardBlocks.size(), 1u);

    const StageTimeBlockers::BlockData stranger(1.0f, 1.0f);
    EXPECT_FALSE(blockers->RemoveBlock(TimeType::StageTime, &stranger));
    EXPECT_EQ(blocks->forwardBlocks.size(), 1u);
    EXPECT_TRUE(blockers->RemoveBlock(TimeType::StageTime, shared.get()));
    EXPECT_FALSE(blockers->RemoveBlock(TimeType::StageTime, shared.get()));
}

TEST_F(StageTimeBlockersTest, TheNoneClockHoldsNoBlocks)
{
    LogCapture log;
    // A clock without lists still answers queries: its limits come back fully open, while creating
    // a block gives null and removing one gives false.
    EXPECT_EQ((*blockers)[TimeType::NONE], nullptr);
    EXPECT_EQ(blockers->CreateTimeBlock(TimeType::NONE, Direction::Forwards, 4.0f, 0.2f), nullptr);
    EXPECT_EQ(blockers->GetHardLimits(TimeType::NONE), FloatRange(0.0f, kMax));
    EXPECT_FALSE(blockers->RemoveBlock(TimeType::NONE, nullptr));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(StageTimeBlockersTest, SceneBlocksAreKeptByIdAndADuplicateReplacesTheOld)
{
    LogCapture log;
    auto first = StageTimeBlockers::CreateTimeBlockInScene("intro", nullptr, TimeType::StageTime,
                                                           Direction::Backwards, 4.0f, 0.5f);
    auto second = StageTimeBlockers::CreateTimeBlockInScene("intro", nullptr, TimeType::StageTime,
                                                            Direction::Backwards, 6.0f, 0.5f);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "intro")) << log.Describe();
    // The count shows that the first block was dropped. The limit of 6 alone would not, as the
    // higher backward block wins even when both remain.
    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 1u);
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 6.0f);

    // Removal finds the block's own clock, whatever clock the caller names.
    StageTimeBlockers::RemoveTimeBlockInScene("intro", TimeType::RealTime);
    // Zero also confirms that the replaced block is gone from the clock's list: had it stayed, the
    // limit would now be 4.
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::StageTime), 0.0f);
    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 0u);
}

TEST_F(StageTimeBlockersTest, RemovingAnUnknownIdWarnsAndChangesNothing)
{
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 9.0f, 0.2f);
    LogCapture log;
    StageTimeBlockers::RemoveTimeBlockInScene("never registered", TimeType::StageTime);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Warning, "never registered")) << log.Describe();
    EXPECT_FLOAT_EQ(blockers->GetMaxHardLimit(TimeType::StageTime), 9.0f);
}

TEST_F(StageTimeBlockersTest, UnloadingAnySceneClearsSceneBlocksButNotControllerBlocks)
{
    Step();  // the registry starts and listens for unloads
    // Made through the component, so it has no id and outlasts the unload. Its limit of 12 shows
    // again once the scene block at 7 is cleared.
    auto controllerBlock = blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 12.0f, 0.2f);
    StageTimeBlockers::CreateTimeBlockInScene("a", nullptr, TimeType::StageTime, Direction::Forwards, 7.0f,
                                              0.2f);
    StageTimeBlockers::CreateTimeBlockInScene("b", nullptr, TimeType::AltTime_Glitch, Direction::Backwards,
                                              3.0f, 0.2f);

    const engine::Scene other = engine::SceneManager::CreateScene("Other");
    engine::SceneManager::UnloadSceneNow(other);

    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 0u);
    EXPECT_FLOAT_EQ(blockers->GetMaxHardLimit(TimeType::StageTime), 12.0f);
    EXPECT_FLOAT_EQ(blockers->GetMinHardLimit(TimeType::AltTime_Glitch), 0.0f);
}

TEST_F(StageTimeBlockersTest, DestroyingTheRegistryDropsEveryBlock)
{
    auto kept = blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 12.0f, 0.2f);
    StageTimeBlockers::CreateTimeBlockInScene("a", nullptr, TimeType::StageTime, Direction::Forwards, 7.0f,
                                              0.2f);
    engine::Object::DestroyImmediate(blockers->GetGameObject());
    // The id list is shared by the static calls, so it has to be emptied together with the
    // registry or its entries would carry over to the next one.
    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 0u);

    // The owner's block outlives the registry; a new registry starts empty.
    EXPECT_FLOAT_EQ(kept->hardBlockTime, 12.0f);
    auto* fresh = engine::GameObject::Create("Blockers", level)->AddComponent<StageTimeBlockers>();
    EXPECT_EQ(fresh->GetHardLimits(TimeType::StageTime), FloatRange(0.0f, kMax));
}

TEST_F(StageTimeBlockersTest, SceneBlocksNeedARegistry)
{
    // Removes the registry made by the fixture, so the static call finds none and returns null
    // with one error.
    engine::Object::DestroyImmediate(blockers->GetGameObject());
    LogCapture log;
    EXPECT_EQ(StageTimeBlockers::CreateTimeBlockInScene("x", nullptr, TimeType::StageTime,
                                                        Direction::Forwards, 1.0f, 0.1f),
              nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(StageTimeBlockersTest, ARefusedSecondRegistryLeavesTheBlocksInPlace)
{
    blockers->CreateTimeBlock(TimeType::StageTime, Direction::Forwards, 12.0f, 0.2f);
    StageTimeBlockers::CreateTimeBlockInScene("a", nullptr, TimeType::StageTime, Direction::Backwards, 2.0f,
                                              0.2f);
    LogCapture log;
    const engine::Scene other = engine::SceneManager::CreateScene("Constellation");
    // The refused registry runs its own teardown while the first is still in use. If that cleared
    // the shared id list, the count below would be 0, and losing the backward block would move the
    // lower limit from 2 to 0.
    engine::GameObject::Create("Blockers", other)->AddComponent<StageTimeBlockers>();
    Step();  // the duplicate is destroyed at the end of the frame
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_EQ(StageTimeBlockers::instance(), blockers);
    EXPECT_EQ(blockers->GetHardLimits(TimeType::StageTime), FloatRange(2.0f, 12.0f));
    EXPECT_EQ(StageTimeBlockers::GetSceneBlockCount(), 1u);
}
