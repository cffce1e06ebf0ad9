/*
 * Tests the input manager used for snapshots, which draws the stage clock towards the middle of
 * its range instead of leaving it where the player let go. The fixture builds a small scene with
 * the manager, a clock and a driver that runs both. Single steps are then computed by calling
 * GetTargetStageTime directly, and a long run shows where the clock comes to rest.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/behaviours/ModalBehaviourManager.h"
#include "input/MapInputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/SnapshotInputManager.h"
#include "tests/support/EngineTest.h"

using holms::SnapshotInputManager;
using holms::StageTimeManager;
using holms::TimeType;

namespace
{
class SnapshotInputManagerTest : public EngineTest
{
protected:
    void StartSnapshot(float stageTime)
    {
        const engine::Scene scene = engine::SceneManager::CreateScene("Snapshot");
        input = engine::GameObject::Create("Input", scene)->AddComponent<SnapshotInputManager>();
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<StageTimeManager>();
        // Set before the first frame, so that the clock starts from this value when play begins.
        manager->stageTimeStart = stageTime;
        auto* driver =
            engine::GameObject::Create("Driver", scene)->AddComponent<holms::ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(input),
                                                 engine::Ref<engine::Component>(manager)};
        // The list was filled in code and not loaded, so this has to be called by hand, after the
        // assignment, before the driver is stepped.
        driver->OnAfterDeserialize();
        Step(1, 0.02);
    }

    SnapshotInputManager* input = nullptr;
    StageTimeManager* manager = nullptr;
};
}  // namespace

TEST_F(SnapshotInputManagerTest, IsTheSnapshotsDefaultController)
{
    StartSnapshot(1.0f);
    EXPECT_EQ(SnapshotInputManager::instance(), input);
    EXPECT_EQ(holms::MapInputManager::instance(), nullptr);
    EXPECT_EQ(manager->GetDefaultController(), input);
    EXPECT_TRUE(input->isFocused());
}

TEST_F(SnapshotInputManagerTest, PullsTowardsTheMiddleOfItsRange)
{
    StartSnapshot(1.0f);
    struct Case
    {
        float from;
        float speed;
        float to;
        bool pushingBack;
    };
    // Ease-in pull: q = 0.5 gives 0.25 of the 1.5 speed.
    const Case cases[] = {
        {1.5f, 0.0f, 1.5f - 0.02f * 0.375f, true},
        {0.5f, 0.0f, 0.5f + 0.02f * 0.375f, true},
        {1.0f, 0.0f, 1.0f, false},
        {1.99f, 1.5f, 1.99f, true},
        {0.0f, -2.5f, 0.0f, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.from);
        input->currentInputSpeed(c.speed);
        EXPECT_NEAR(input->GetTargetStageTime(TimeType::StageTime, c.from, holms::FloatRange(0.0f, 100.0f)),
                    c.to, 1e-5f);
        EXPECT_EQ(input->pushingBack, c.pushingBack);
    }
}

TEST_F(SnapshotInputManagerTest, AStillClockSettlesInTheMiddle)
{
    StartSnapshot(1.8f);
    Step(600, 0.02);
    // The pull fades with the square of the distance, so the approach is slow. Starting 0.8 away,
    // 12 seconds leave the clock about 0.05 from the middle, which is why the tolerance is wide.
    EXPECT_NEAR(StageTimeManager::GetTime(TimeType::StageTime), 1.0f, 0.1f);
}
