/*
 * Checks the delay and frame helpers that run as routines on a behaviour chosen by the caller. The
 * host decides their life: stopping the routine, destroying the host or deactivating its object
 * ends them, while merely disabling the behaviour does not. A delay or frame count of zero or less
 * skips the routine and calls at once, and ExecuteEndOfFrame passes its action to the shared
 * runner. Count() raises a counter in the fixture, and the tests read it after a number of steps.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/behaviours/TaskUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;
using holms::TaskUtils;

namespace
{
class Host : public Behaviour
{
};

class TaskUtilsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
        // One frame passes before each test, so the host is already part of a running world when
        // the routines are started on it.
        Step();
    }

    Host* host = nullptr;
    int called = 0;
    std::function<void()> Count()
    {
        return [this] { ++called; };
    }
};
}  // namespace

TEST_F(TaskUtilsTest, NonPositiveDelaysAndFrameCountsCallAtOnceAndReturnNone)
{
    EXPECT_FALSE(TaskUtils::DoAfterDelay(host, -1.0f, Count()));
    EXPECT_FALSE(TaskUtils::DoAfterDelay(host, 0.0f, Count()));
    EXPECT_FALSE(TaskUtils::DoInXFrames(host, 0, Count()));
    EXPECT_FALSE(TaskUtils::DoInXFrames(nullptr, -2, Count())) << "no host is needed for an immediate call";
    EXPECT_EQ(called, 4);
    // An empty action with nothing to wait for is passed over quietly.
    EXPECT_FALSE(TaskUtils::DoAfterDelay(host, 0.0f, nullptr));
}

TEST_F(TaskUtilsTest, RoutinesRunOnTheHost)
{
    const RoutineHandle delay = TaskUtils::DoAfterDelay(host, 0.05f, Count());
    const RoutineHandle frames = TaskUtils::DoInXFrames(host, 2, Count());
    EXPECT_TRUE(delay.IsRunning());
    EXPECT_TRUE(frames.IsRunning());
    // Only the frame routine is stopped. The delay on the same host goes on and accounts for the
    // single call.
    host->StopRoutine(frames);
    Step(5);
    EXPECT_EQ(called, 1) << "the host stops its own routines";
}

TEST_F(TaskUtilsTest, RoutinesStopWithTheirHostButNotWhenItIsDisabled)
{
    TaskUtils::DoAfterDelay(host, 0.05f, Count());
    host->SetEnabled(false);
    Step(5);
    EXPECT_EQ(called, 1) << "disabling the host does not stop it";

    TaskUtils::DoAfterDelay(host, 0.05f, Count());
    TaskUtils::DoInXFrames(host, 2, Count());
    // Both routines are pending here, so the count left at 1 by the first half must not change.
    Object::Destroy(host->GetGameObject());
    Step(10);
    EXPECT_EQ(called, 1) << "destroyed before the delay ended";
}

TEST_F(TaskUtilsTest, DeactivatingTheHostsObjectStopsItsRoutines)
{
    TaskUtils::DoInXFrames(host, 3, Count());
    Step();
    host->GetGameObject()->SetActive(false);
    // Activating the object again does not bring the routine back; it was ended, not paused.
    host->GetGameObject()->SetActive(true);
    Step(5);
    EXPECT_EQ(called, 0);
}

TEST_F(TaskUtilsTest, APositiveDelayWithoutAHostIsRefused)
{
    LogCapture log;
    // A routine needs a behaviour to run on, so a real wait without one is refused with an error
    // and an empty handle, and the action is never called.
    EXPECT_FALSE(TaskUtils::DoAfterDelay(nullptr, 1.0f, Count()));
    EXPECT_FALSE(TaskUtils::DoInXFrames(nullptr, 1, Count()));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "TaskUtils.DoAfterDelay: there is no behaviour to run the delay on"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "TaskUtils.DoInXFrames: there is no behaviour to run the frames on"));
    Step(5);
    EXPECT_EQ(called, 0);
}

TEST_F(TaskUtilsTest, ExecuteEndOfFrameGoesToTheRunnersNextUpdate)
{
    // The host may be null here, because the action goes to the runner and not to a routine on the
    // host.
    TaskUtils::ExecuteEndOfFrame(nullptr, Count());
    EXPECT_EQ(called, 0);
    Step();
    EXPECT_EQ(called, 1);
}

TEST_F(TaskUtilsTest, FrameRoutineCountsFramesInTheRoutinePhase)
{
    int calledIn = -1;
    // The count starts from the current frame, so a request for 3 frames made outside any Update
    // is met in frame start + 3.
    const int start = Time::GetFrameCount();
    TaskUtils::DoInXFrames(host, 3, [&] { calledIn = Time::GetFrameCount(); });
    Step(5);
    EXPECT_EQ(calledIn, start + 3);
}
