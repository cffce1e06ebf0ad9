#include "stagetime/effects/StageTimeTrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::test::LogCapture;

// A comet moving along x at 1 unit per clock second, trailed by a line.
class StageTimeTrailRendererTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("StageTime")->AddComponent<StageTimeManager>();
        comet = engine::GameObject::Create("Comet")->GetTransform();
        engine::GameObject* tail = engine::GameObject::Create("Tail");
        line = tail->AddComponent<engine::LineRenderer>();
        trail = tail->AddComponent<StageTimeTrailRenderer>();
        trail->objToFollow.Reset(comet);
        trail->lineLength = 100.0f;
        Step();
    }

    /// The comet at the clock reading, then one trail update.
    void At(float time)
    {
        StageTimeManager::SetTime(TimeType::StageTime, time);
        comet->SetLocalPosition(engine::Vector3(time, 0.0f, 0.0f));
        trail->Update();
    }

    engine::Transform* comet = nullptr;
    engine::LineRenderer* line = nullptr;
    StageTimeTrailRenderer* trail = nullptr;
};

TEST_F(StageTimeTrailRendererTest, GrowsAPointPerStepAndRetractsWhenTimeRunsBack)
{
    EXPECT_FALSE(line->useWorldSpace);
    ASSERT_EQ(trail->movementHistory.size(), 1u);

    // 0.55 s forwards: points at 0.1 .. 0.5, interpolated towards the present position.
    At(0.55f);
    ASSERT_EQ(trail->movementHistory.size(), 6u);
    EXPECT_NEAR(trail->movementHistory[3].x, 0.3f, 1e-5f);

    // Within one step either way nothing changes.
    At(0.6f);
    At(0.5f);
    EXPECT_EQ(trail->movementHistory.size(), 6u);

    // Back by 0.35: ceil(3.5) points go.
    At(0.2f);
    EXPECT_EQ(trail->movementHistory.size(), 2u);
    EXPECT_EQ(trail->lastFrameTime, 0.2f);

    // Far beyond the start keeps the first point only.
    At(-5.0f);
    ASSERT_EQ(trail->movementHistory.size(), 1u);
    EXPECT_EQ(trail->movementHistory[0].x, 0.0f);
}

TEST_F(StageTimeTrailRendererTest, DrawsAtMostItsLengthEndingAtTheObject)
{
    LogCapture log;
    At(0.55f);
    // Shorter than the line: every point, oldest first, the object last, and no log.
    ASSERT_EQ(line->GetPositionCount(), 7);
    EXPECT_EQ(line->GetPosition(0).x, 0.0f);
    EXPECT_NEAR(line->GetPosition(6).x, 0.55f, 1e-6f);
    EXPECT_FALSE(log.ContainsPart(LogLevel::Message, "Drew full length")) << log.Describe();

    trail->lineLength = 0.3f;
    trail->Redraw();
    // 0.55, 0.5, 0.4, 0.3, then the last 0.05 of the length ends at 0.25.
    ASSERT_EQ(line->GetPositionCount(), 5);
    EXPECT_NEAR(line->GetPosition(0).x, 0.25f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(1).x, 0.3f, 1e-5f);
    EXPECT_NEAR(line->GetPosition(4).x, 0.55f, 1e-6f);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Message, "Drew full length: 0.05")) << log.Describe();
}

// A jump far forwards gained a point for every step of it (ten million for a jump of a million seconds),
// and a long run kept every point it ever gained. The trail keeps its newest points, up to a bound.
TEST_F(StageTimeTrailRendererTest, AFarJumpOrALongRunKeepsOnlyTheNewestPoints)
{
    At(1.0e6f);
    EXPECT_LE(trail->movementHistory.size(), 2u * StageTimeTrailRenderer::kMaxPoints);
    // The newest points lie just behind the object.
    EXPECT_NEAR(trail->movementHistory.back().x, 1.0e6f - 0.1f, 0.1f);
    for (int i = 1; i <= 300; ++i)
        At(1.0e6f + 100.0f * static_cast<float>(i));
    EXPECT_LE(trail->movementHistory.size(), 2u * StageTimeTrailRenderer::kMaxPoints);
    At(-1.0e30f);
    EXPECT_EQ(trail->movementHistory.size(), 1u);
}

TEST_F(StageTimeTrailRendererTest, RefusesAStepOfNoLength)
{
    LogCapture log;
    trail->timeStep = 0.0f;
    At(1.0f);
    At(2.0f);
    EXPECT_EQ(trail->movementHistory.size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
}

}  // namespace
}  // namespace holms
