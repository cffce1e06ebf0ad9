/*
 * Checks what a frame does and in which order, using hooks on the driver's lists and behaviours
 * that write to the shared call list. Step runs frames through the driver, while the fixed steps
 * inside a frame depend on scaled time carried over from earlier frames. The tests also cover hook
 * order, failing hooks, refused frames and the return to a fresh world. Hooks often refer to
 * locals of a test, so they have to be off their lists before another frame runs.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using coretest::Record;
using coretest::TakeCalls;
using Calls = std::vector<std::string>;

namespace
{
class FrameDriverTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        TakeCalls();
    }
    void TearDown() override
    {
        // Ids are per list: each hook is removed from the list it was added to, and only from it.
        for (auto [list, id] : hooks)
            list->Remove(id);
        EngineTest::TearDown();
    }
    // Passes the callback, and the order and name if given, straight to the list, and keeps the
    // returned id with its list so that TearDown can remove the hook even when the test fails
    // early.
    template <class... Args>
    void AddHook(HookList& list, Args&&... args)
    {
        hooks.emplace_back(&list, list.Add(std::forward<Args>(args)...));
    }
    std::vector<std::pair<HookList*, int>> hooks;
};

// One of everything that runs in a frame, recording where it runs.
class Everything : public Behaviour
{
public:
    // Both routines run up to their first co_await inside this call. Each records only after its
    // wait, so the first "routine" entry belongs to the following frame.
    void Start() override
    {
        Record("start");
        StartRoutine(EveryFrame());
        StartRoutine(AtEndOfFrame());
    }
    void FixedUpdate() override { Record("fixed"); }
    void Update() override { Record("update"); }
    void LateUpdate() override { Record("late"); }
    void OnApplicationQuit() override { Record("quit"); }

    Routine EveryFrame()
    {
        while (true)
        {
            co_await NextFrame{};
            Record("routine");
        }
    }
    Routine AtEndOfFrame()
    {
        while (true)
        {
            co_await WaitForEndOfFrame{};
            Record("end-of-frame routine");
        }
    }
};

class Mortal : public Behaviour
{
public:
    void OnDestroy() override { Record("destroyed"); }
};
}  // namespace

TEST_F(FrameDriverTest, OneFrameRunsItsPhasesInOrder)
{
    GameObject::Create("All")->AddComponent<Everything>();
    AddHook(FrameDriver::frameBegin, [] { Record("frame begin"); });
    AddHook(FrameDriver::physicsStep, [] { Record("physics"); });
    AddHook(FrameDriver::render, [] { Record("render"); });
    Step();  // starts it: the routines' first steps run inside Start
    EXPECT_EQ(TakeCalls().front(), "frame begin") << "before the start pass";

    // Destruction, the scene operation and the quit request are all queued before the frame, in a
    // different order from some of the checks' reasons: each must wait for its own place after
    // rendering.
    Object::Destroy(GameObject::Create("Mortal")->AddComponent<Mortal>());
    SceneManager::QueueOperation(std::make_shared<StepOperation>(
        []
        {
            Record("scene operation");
            return true;
        }));
    Application::Quit();
    // The first frame left 1/60 s in the fixed-step accumulator. Adding 0.02 gives about 0.0367,
    // enough for one step of 0.02 but not for two, hence the single "fixed" and "physics" below.
    Step(0.02);
    EXPECT_EQ(TakeCalls(), (Calls{"frame begin", "fixed", "physics", "update", "routine", "late", "render",
                                  "end-of-frame routine", "destroyed", "scene operation", "quit"}));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(FrameDriverTest, FrameBeginSeesTheAdvancedClocks)
{
    std::vector<int> frames;
    std::vector<float> deltas;
    AddHook(FrameDriver::frameBegin,
            [&]
            {
                EXPECT_EQ(FrameDriver::GetPhase(), FramePhase::FrameBegin);
                EXPECT_TRUE(FrameDriver::IsRunningHandlers());
                frames.push_back(Time::GetFrameCount());
                deltas.push_back(Time::GetUnscaledDeltaTime());
            });
    // A floating-point argument is the length of the frame in seconds, while an integer, as in
    // Step(2), is a number of frames. 0.25 and 0.5 are exact in binary, so the deltas can be
    // compared with plain equality.
    Step(0.25);
    Step(0.5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(deltas, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(FrameDriverTest, FixedStepsFollowTheAccumulatedScaledTime)
{
    struct Case
    {
        double delta;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    const Case cases[] = {
        {1.0 / 60.0, 1.0f, 3, 2},   // 0.0167, 0.0333 (one due), 0.05 (another)
        {0.05, 1.0f, 1, 2},         // two due in a single frame
        {0.02, 1.0f, 5, 5},         // exactly one per frame
        {1.0 / 60.0, 0.0f, 10, 0},  // a time scale of 0 holds them
        {0.01, 2.0f, 1, 1},         // the scaled time counts
        {0.001, 1.0f, 10, 0},       // not enough yet
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << "delta " << c.delta << " scale " << c.timeScale << " frames " << c.frames);
        // Clears the time carried over from the previous case. The first case ends with about 0.01
        // s unused; added to the 0.05 of the second, it would make three steps due, not two.
        ResetWorld();
        int steps = 0;
        const int hook = FrameDriver::physicsStep.Add(
            [&]
            {
                EXPECT_TRUE(Time::InFixedTimeStep());
                EXPECT_FLOAT_EQ(Time::GetDeltaTime(), Time::GetFixedDeltaTime());
                ++steps;
            });
        // Has to come after ResetWorld, which puts the time scale back to 1.
        Time::SetTimeScale(c.timeScale);
        Step(c.frames, c.delta);
        // Removed by hand within the loop because the hook refers to steps, which ends with this
        // pass.
        FrameDriver::physicsStep.Remove(hook);
        EXPECT_EQ(steps, c.expectedSteps);
        EXPECT_FALSE(Time::InFixedTimeStep());
    }
}

TEST_F(FrameDriverTest, HooksRunByOrderAndMayRemoveThemselves)
{
    int self = 0;
    AddHook(
        FrameDriver::render, [] { Record("second"); }, 5);
    AddHook(
        FrameDriver::render, [] { Record("first"); }, -5);
    // The callback captures self by reference because its id is known only once Add has returned.
    // It shares order 5 with "second" and was added later, so it runs after it.
    self = FrameDriver::render.Add(
        [&]
        {
            Record("once");
            FrameDriver::render.Remove(self);
        },
        5);
    // Order 9 puts the thrower last. Its exception must be logged under the given name and must
    // not keep the second frame from running.
    AddHook(
        FrameDriver::render, [] { throw std::runtime_error("hook failure"); }, 9, "thrower");
    engine::test::LogCapture log;
    Step(2);
    EXPECT_EQ(TakeCalls(), (Calls{"first", "second", "once", "first", "second"}));
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Engine hook 'thrower' threw: hook failure"));
}

TEST_F(FrameDriverTest, BadDeltaAndNestedFramesAreRefused)
{
    engine::test::LogCapture log;
    // A negative delta is logged, but the frame still counts: the frame count goes to 1 while the
    // time stays at 0.
    FrameDriver::RunFrame(-1.0f);
    EXPECT_EQ(Time::GetFrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    struct Nester : Behaviour
    {
        void Update() override { FrameDriver::RunFrame(); }
    };
    GameObject::Create("Nester")->AddComponent<Nester>();
    // Each of the two frames makes one nested call, which logs an error and does not advance the
    // frame count: 1 + 2 frames gives 3, and 1 + 2 errors gives 3.
    Step(2);
    EXPECT_EQ(Time::GetFrameCount(), 3);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << "one for the bad delta, one per nested call";
    EXPECT_EQ(FrameDriver::GetPhase(), FramePhase::Idle);
}

TEST_F(FrameDriverTest, ResetReturnsToAFreshWorld)
{
    const Scene level = SceneManager::CreateScene("Level");
    GameObject::Create("Mortal", level)->AddComponent<Mortal>();
    Object::DontDestroyOnLoad(GameObject::Create("Kept")->AddComponent<Mortal>());
    Time::SetTimeScale(0.5f);
    Application::SetIsDebugBuild(true);
    // The subscription is still held when the world is reset, so the empty check at the end shows
    // that the reset itself clears the event's subscribers.
    Subscription s = SceneManager::sceneLoaded.Subscribe([](Scene, LoadSceneMode) {});
    Step(5);
    // Drops anything recorded so far, so the two "destroyed" entries below can come only from the
    // reset. One is from the scene "Level", the other from the object kept across loads.
    TakeCalls();

    ResetWorld();
    EXPECT_EQ(TakeCalls(), (Calls{"destroyed", "destroyed"}));
    EXPECT_EQ(SceneManager::GetSceneCount(), 0);
    EXPECT_EQ(Time::GetFrameCount(), 0);
    EXPECT_FLOAT_EQ(Time::GetTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::GetTimeScale(), 1.0f);
    EXPECT_FALSE(Application::IsDebugBuild());
    EXPECT_TRUE(SceneManager::sceneLoaded.IsEmpty());
    EXPECT_EQ(Object::GetDestroyQueueSize(), 0u);
}
