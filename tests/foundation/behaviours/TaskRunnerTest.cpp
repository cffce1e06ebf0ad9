/*
 * Checks the runner that carries out callbacks for code with no behaviour of its own: after a
 * delay, after some frames, at its next Update, at the next fixed step, or handed over from
 * another thread. The tests queue a callback, advance the engine with Step() and compare frame
 * numbers or the order of calls. Timing depends on where in the frame the request is made, so
 * Caller is used to make it from inside an Update and CallNextFrame to make it from a routine.
 * Queued actions wait for the runner, and those tied to an owner are dropped once the owner is
 * destroyed.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "foundation/behaviours/TaskRunner.h"
#include "foundation/behaviours/TaskUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::LogCapture;
using holms::TaskRunner;

namespace
{
// Runs a function once, in its next Update.
class Caller : public Behaviour
{
public:
    void Update() override
    {
        // The exchange empties the member before the call, so the function runs once, and it may
        // set onUpdate again for the following frame without being overwritten.
        if (auto call = std::exchange(onUpdate, {}))
            call();
    }

    std::function<void()> onUpdate;
};

// The function is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the routine resumes.
Routine CallNextFrame(std::function<void()> function)
{
    co_await NextFrame{};
    function();
}

class TaskRunnerTest : public EngineTest
{
protected:
    static Caller* AddCaller(const char* name = "Caller")
    {
        return GameObject::Create(name)->AddComponent<Caller>();
    }

    std::vector<int> frames;
    // Returns a callback that notes the frame it ran in. It captures the fixture, so it must not
    // run after the test has ended.
    std::function<void()> RecordFrame()
    {
        return [this] { frames.push_back(Time::GetFrameCount()); };
    }
};
}  // namespace

TEST_F(TaskRunnerTest, IsCreatedOnceOnAPersistentObject)
{
    TaskRunner* runner = TaskRunner::instance();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(runner->GetName(), "TaskRunner");
    EXPECT_TRUE(SceneManager::IsPersistentScene(runner->GetGameObject()->GetScene()));
    EXPECT_EQ(SceneManager::GetSceneCount(), 1) << "no other scene is opened for it";
    // Asking again while a runner exists leaves that runner in place.
    TaskRunner::CreateInstance();
    EXPECT_EQ(TaskRunner::instance(), runner);

    // The ID is saved before the reset, because the old runner may not be touched afterwards.
    // Comparing pointers would prove nothing either, as a new object can reuse an old address.
    const int first = runner->GetInstanceID();
    ResetWorld();
    TaskRunner* fresh = TaskRunner::instance();
    ASSERT_NE(fresh, nullptr) << "a reset world gets a new runner";
    EXPECT_NE(fresh->GetInstanceID(), first);
}

TEST_F(TaskRunnerTest, NonPositiveDelaysAndFrameCountsCallAtOnce)
{
    int called = 0;
    const auto count = [&called] { ++called; };
    Caller* host = AddCaller();

    // With nothing to wait for, the call is made directly and no routine is started, so the
    // returned handle is empty. Both argument orders behave alike.
    EXPECT_FALSE(TaskRunner::DoAfterDelay(0.0f, count));
    EXPECT_FALSE(TaskRunner::DoAfterDelay(count, -1.0f));
    EXPECT_EQ(called, 2);

    // The handle is set yet not running, which means that the routine was started and finished
    // within this call.
    const RoutineHandle handle = TaskRunner::CallbackInXFrames(count, 0);
    EXPECT_TRUE(handle) << "the runner's frame callback always starts its routine";
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(called, 3);

    EXPECT_FALSE(TaskRunner::DoAfterDelay(0.0f, nullptr)) << "an empty action is no error";
    EXPECT_FALSE(TaskRunner::CallbackInXFrames(nullptr, 0).IsRunning());
    EXPECT_EQ(called, 3);
    (void)host;
}

TEST_F(TaskRunnerTest, CallbackInXFramesRunsInTheRoutinePhaseOfTheNthFollowingFrame)
{
    Caller* caller = AddCaller();
    Step();
    int calledIn = -1;
    // Asked for in the Update of frame N, with a count of 2: the check after frame N + 1 still
    // sees -1, and the call comes in frame N + 2.
    caller->onUpdate = [&] { TaskRunner::CallbackInXFrames([&] { calledIn = Time::GetFrameCount(); }, 2); };
    Step();
    const int startFrame = Time::GetFrameCount();
    Step();
    EXPECT_EQ(calledIn, -1);
    Step();
    EXPECT_EQ(calledIn, startFrame + 2);
}

TEST_F(TaskRunnerTest, DelayRunsAfterCeilOfDelayOverDeltaFrames)
{
    // The expected count is the delay divided by 0.25 and rounded up: 0.3 / 0.25 = 1.2 gives 2
    // frames, and 0.9 / 0.25 = 3.6 gives 4. An exact multiple such as 0.5 gives 2 with no extra
    // frame.
    struct Case
    {
        float delay = 0.0f;
        int frames = 0;
    };
    // Frames of a quarter second, so the sums are exact.
    const Case cases[] = {{0.25f, 1}, {0.3f, 2}, {0.5f, 2}, {0.9f, 4}, {1.0f, 4}};
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.delay);
        // Each case starts in a new world, so no caller or runner is carried over from the case
        // before.
        ResetWorld();
        Caller* caller = AddCaller();
        Step(0.25);
        int calledIn = -1;
        int startFrame = -1;
        // The references to calledIn and startFrame stay valid because the steps that use them are
        // taken within the same pass of the loop.
        caller->onUpdate = [&]
        {
            startFrame = Time::GetFrameCount();
            EXPECT_TRUE(TaskRunner::DoAfterDelay(test.delay, [&] { calledIn = Time::GetFrameCount(); }));
        };
        // The first of the eight frames starts the delay, which leaves seven for the longest case
        // of four.
        Step(8, 0.25);
        EXPECT_EQ(calledIn - startFrame, test.frames);
    }
}

TEST_F(TaskRunnerTest, ZeroTimeScaleHoldsADelay)
{
    Step();
    bool called = false;
    TaskRunner::DoAfterDelay(0.1f, [&] { called = true; });
    // Thirty frames pass at scale 0 without the call, though seven at scale 1 are enough for it,
    // so the delay counts scaled time.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_FALSE(called);
    Time::SetTimeScale(1.0f);
    Step(7);
    EXPECT_TRUE(called);
}

TEST_F(TaskRunnerTest, RunnerDelaysSurviveASceneUnloadWhileHostedOnesStopWithTheirHost)
{
    // The host is placed in a scene of its own, so that unloading the scene destroys it while the
    // runner, in the persistent scene, is left alone.
    const Scene level = SceneManager::CreateScene("Level");
    Caller* host = GameObject::Create("Host", level)->AddComponent<Caller>();
    Step();
    bool onRunner = false;
    bool onHost = false;
    const RoutineHandle handle = TaskRunner::DoAfterDelay(0.5f, [&] { onRunner = true; });
    holms::TaskUtils::DoAfterDelay(host, 0.5f, [&] { onHost = true; });
    SceneManager::CreateScene("Next");
    SceneManager::UnloadSceneAsync(level);
    Step();
    EXPECT_FALSE(level.IsValid());
    EXPECT_TRUE(handle.IsRunning());
    // Both delays were 0.5 seconds and both would have ended by now; what differs is which object
    // ran them.
    Step(60);
    EXPECT_TRUE(onRunner);
    EXPECT_FALSE(onHost);
}

TEST_F(TaskRunnerTest, EndTaskStopsARunnerRoutine)
{
    Step();
    bool called = false;
    const RoutineHandle handle = TaskRunner::DoAfterDelay(0.1f, [&] { called = true; });
    // The delay is stopped before a single frame has passed, and the twenty steps that follow
    // would have been enough for it to end.
    TaskRunner::EndTask(handle);
    Step(20);
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskRunnerTest, ThisFrameCallbackRunsAtTheRunnersNextUpdate)
{
    // A caller that runs before the runner in the frame gets its callback later in the same frame.
    Caller* early = AddCaller("early");
    // The runner is created between the two callers on purpose: updates run in that order here, so
    // one caller asks before the runner's Update and the other after it.
    TaskRunner::CreateInstance();
    Caller* late = AddCaller("late");
    Step();

    early->onUpdate = [&] { TaskRunner::CallbackThisFrame(RecordFrame()); };
    late->onUpdate = [&] { TaskRunner::CallbackThisFrame(RecordFrame()); };
    Step();
    const int frame = Time::GetFrameCount();
    Step();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frame) << "queued before the runner's Update";
    EXPECT_EQ(frames[1], frame + 1) << "queued after it";

    // From a routine (after every Update): always the next frame.
    frames.clear();
    // The routine is started in the Update of frame N and resumes in frame N + 1, after the
    // updates of that frame. routineFrame is therefore N + 1 and the callback is due in N + 2.
    early->onUpdate = [&]
    { early->StartRoutine(CallNextFrame([&] { TaskRunner::CallbackThisFrame(RecordFrame()); })); };
    Step();
    Step();
    const int routineFrame = Time::GetFrameCount();
    Step();
    EXPECT_EQ(frames, std::vector<int>{routineFrame + 1});
}

TEST_F(TaskRunnerTest, CallbacksQueuedByACallbackWaitForTheNextCall)
{
    TaskRunner::CreateInstance();
    Step();
    std::vector<std::string> order;
    // The inner callback is added while the runner is working through its queue. It has to wait
    // for the next step, so a callback that queues itself again cannot keep a frame from ending.
    TaskRunner::CallbackThisFrame(
        [&]
        {
            order.push_back("first");
            TaskRunner::CallbackThisFrame([&] { order.push_back("queued by first"); });
        });
    TaskRunner::CallbackThisFrame([&] { order.push_back("second"); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "queued by first"}));
    Step();
    EXPECT_EQ(order.size(), 3u) << "each callback runs once";
}

TEST_F(TaskRunnerTest, NextFixedUpdateCallbackWaitsForAFixedStep)
{
    // With frames of 0.01 and a fixed step of 0.02, a fixed step falls in every second frame. The
    // callback is queued at 0.02, so the frame ending at 0.03 has none and the one ending at 0.04
    // runs it.
    Time::SetFixedDeltaTime(0.02f);
    TaskRunner::CreateInstance();
    Step(0.01);
    Step(0.01);  // the first fixed step falls here
    int steps = 0;
    TaskRunner::CallbackNextFixedUpdate([&] { ++steps; });
    Step(0.01);
    EXPECT_EQ(steps, 0) << "no fixed step is due in this frame";
    Step(0.01);
    EXPECT_EQ(steps, 1);
    // This frame goes from 0.04 to 0.09 and so spans the fixed steps at 0.06 and 0.08, yet the
    // count stays at 1: the callback was used up.
    Step(0.05);
    EXPECT_EQ(steps, 1);
}

TEST_F(TaskRunnerTest, OwnedCallsAreDroppedWhenTheOwnerIsGone)
{
    TaskRunner::CreateInstance();
    Step();
    Caller* owner = AddCaller();
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    TaskRunner::CallbackThisFrame(owner, count);
    TaskRunner::CallbackNextFixedUpdate(owner, count);
    TaskRunner::CallbackInXFrames(owner, count, 2);
    TaskRunner::DoAfterDelay(owner, 0.05f, count);
    // Destroyed before any step is taken, so all four requests are still pending when their owner
    // goes.
    Object::DestroyImmediate(owner->GetGameObject());
    Step(10);
    EXPECT_EQ(calls, 0);

    // The same requests with a living owner, apart from the fixed-update one, show that the calls
    // above were lost because of the owner: three requests, three calls.
    Caller* living = AddCaller();
    TaskRunner::CallbackThisFrame(living, count);
    TaskRunner::CallbackInXFrames(living, count, 2);
    TaskRunner::DoAfterDelay(living, 0.05f, count);
    Step(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(TaskRunnerTest, ActionsFromAnotherThreadRunOnTheMainThreadInOrder)
{
    TaskRunner::CreateInstance();
    Step();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker(
        [&]
        {
            // An empty action is accepted and leaves no trace; the three numbered ones after it
            // still arrive in order.
            TaskRunner::RunOnGameThread(nullptr);
            // The index is captured by value, since the actions run after the loop and the worker
            // thread have ended.
            for (int i = 0; i < 3; ++i)
                TaskRunner::RunOnGameThread(
                    [&, i]
                    {
                        order.push_back(i);
                        threads.push_back(std::this_thread::get_id());
                    });
        });
    // Joining first means that everything the worker queued is in place before the main thread
    // looks. The vectors need no lock, because the actions that write to them run in Step() on the
    // main thread.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before the runner's next update";
    Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (const std::thread::id& id : threads)
        EXPECT_EQ(id, mainThread);
    Step();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(TaskRunnerTest, AnotherThreadNeverCreatesTheRunner)
{
    bool ran = false;
    // No runner exists yet. The action is kept in the queue instead of being lost, and it runs
    // once the main thread has brought the runner into being.
    std::thread worker([&] { TaskRunner::RunOnGameThread([&] { ran = true; }); });
    worker.join();
    EXPECT_EQ(SceneManager::GetSceneCount(), 0) << "no object was made off the main thread";
    Step();
    EXPECT_FALSE(ran);

    TaskRunner::RunOnGameThread([] {});  // on the main thread: makes sure the runner exists
    EXPECT_GT(SceneManager::GetSceneCount(), 0);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(TaskRunnerTest, ActionsLeftByAThrowingActionRunAtTheNextCall)
{
    TaskRunner::CreateInstance();
    Step();
    std::vector<std::string> order;
    TaskRunner::RunOnGameThread([&] { order.push_back("a"); });
    // Thrown from the middle of the queue, so that one action is done and another is still waiting
    // when the pass breaks off.
    TaskRunner::RunOnGameThread([] { throw std::runtime_error("broken action"); });
    TaskRunner::RunOnGameThread([&] { order.push_back("c"); });
    LogCapture log;
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "broken action")) << log.Describe();
    // Queued after the failure, so it lines up behind "c", which was left over from the broken
    // pass.
    TaskRunner::RunOnGameThread([&] { order.push_back("d"); });
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "d"}));
}
