/*
 * Runs coroutine routines on Behaviours in a world advanced one frame at a time, and checks when
 * each piece of a routine executes by comparing recorded strings. The behaviours here write to one
 * shared call log through Record, often with the frame number, and the tests drain it with
 * TakeCalls after moving time on with Step. Whatever is not drained turns up in the next
 * comparison, so a bare TakeCalls before an action throws away the records of the set-up. The
 * destruction of a coroutine's locals is recorded too, which separates a routine that was stopped
 * from one that is merely waiting.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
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
class RoutineTest : public EngineTest
{
protected:
    // The call log outlives the fixture object, so it is emptied after the base set-up; otherwise
    // records left by an earlier test would lead the first comparison.
    void SetUp() override
    {
        EngineTest::SetUp();
        TakeCalls();
    }
};

// Records when its coroutine frame is destroyed.
struct FrameWitness
{
    // As a local of a coroutine body, a witness is destroyed either when the body runs to its end
    // or when the suspended frame is destroyed. A body that has not begun has no witness yet, so
    // dropping it then records nothing.
    std::string label;
    ~FrameWitness() { Record(label + " frame destroyed"); }
};

std::string FrameText()
{
    return std::to_string(Time::GetFrameCount());
}

class Host : public Behaviour
{
public:
    explicit Host(std::string hostLabel = "host") : label(std::move(hostLabel)) {}

    // These two records place the engine's phases in the log. Tests that compare only routine
    // records disable the host, which silences both without stopping its routines.
    void Update() override { Record(label + ".Update"); }
    void LateUpdate() override { Record(label + ".LateUpdate"); }

    // Takes the name by value because a coroutine keeps its parameters in its frame; a reference
    // could dangle once the starting call has returned. With 2 steps from frame 0 it records step
    // 0 @0, step 1 @1 and done @2. With 0 steps it ends without suspending at all.
    Routine Ticker(std::string name, int steps)
    {
        FrameWitness witness{name};
        for (int i = 0; i < steps; ++i)
        {
            Record(name + " step " + std::to_string(i) + " @" + FrameText());
            co_await NextFrame{};
        }
        Record(name + " done @" + FrameText());
    }

    // Both clocks end in the same record, so a test tells them apart by the frame number in it.
    Routine Seconds(float seconds, bool realtime)
    {
        if (realtime)
            co_await WaitForSecondsRealtime(seconds);
        else
            co_await WaitForSeconds(seconds);
        Record("waited @" + FrameText());
    }

    Routine Frames(int frames)
    {
        co_await WaitForFrames(frames);
        Record("frames done @" + FrameText());
    }

    // Waits twice so that the second wait begins inside the end-of-frame phase. It has to last
    // until the next frame's phase instead of being satisfied by the one in progress.
    Routine EndOfFrame()
    {
        co_await WaitForEndOfFrame{};
        Record("end of frame @" + FrameText());
        co_await WaitForEndOfFrame{};
        Record("end of frame again @" + FrameText());
    }

    // The condition is kept while the routine waits, so anything it captures by reference must
    // outlive the wait.
    Routine Until(std::function<bool()> condition)
    {
        co_await WaitUntil(std::move(condition));
        Record("condition met @" + FrameText());
    }

    // The shared pointer is a parameter held in the coroutine frame, so the operation stays alive
    // for as long as this routine waits on it.
    Routine Operation(std::shared_ptr<AsyncOperation> operation)
    {
        co_await operation;
        Record("operation done @" + FrameText());
    }

    Routine Child(std::string name, int frames)
    {
        FrameWitness witness{name};
        Record(name + " begins @" + FrameText());
        for (int i = 0; i < frames; ++i)
            co_await NextFrame{};
        Record(name + " ends @" + FrameText());
    }

    // Awaits a Routine directly, which makes the child part of this one: no handle is passed
    // around, and stopping the parent takes the child with it.
    Routine Parent(int childFrames)
    {
        FrameWitness witness{"parent"};
        Record("parent begins");
        co_await Child("child", childFrames);
        Record("parent resumes @" + FrameText());
        co_await NextFrame{};
        Record("parent ends @" + FrameText());
    }

    // Awaits a handle, so the other routine was started on its own and may belong to another host.
    // Compare Parent, which awaits a nested Routine.
    Routine WaitFor(RoutineHandle other)
    {
        co_await other;
        Record("waiter resumes @" + FrameText());
    }

    // Waits a frame first, so the exception leaves the body during a later Step and not inside
    // StartRoutine.
    Routine Throws()
    {
        co_await NextFrame{};
        throw std::runtime_error("routine failure");
    }

    std::string label;
};

// Starts a routine from its Update in a chosen frame.
class Starter : public Behaviour
{
public:
    void Update() override
    {
        Record("starter.Update");
        // The equality holds in a single frame, so the body is started once however many frames
        // follow.
        if (Time::GetFrameCount() == startFrame)
            handle = StartRoutine(Body());
    }

    Routine Body()
    {
        Record("body first step @" + FrameText());
        co_await NextFrame{};
        Record("body resumes @" + FrameText());
    }

    int startFrame = 1;
    RoutineHandle handle;
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    Record("before");
    RoutineHandle handle = host->StartRoutine(host->Ticker("t", 2));
    Record("after");
    EXPECT_EQ(TakeCalls(), (Calls{"before", "t step 0 @0", "after"}));
    EXPECT_TRUE(handle.IsRunning());

    // With no steps the body finishes inside StartRoutine. The handle is still true, because being
    // valid and being running are separate: it refers to a routine that was accepted and has
    // ended.
    RoutineHandle instant = host->StartRoutine(host->Ticker("instant", 0));
    EXPECT_EQ(TakeCalls(), (Calls{"instant done @0", "instant frame destroyed"}));
    EXPECT_TRUE(instant);
    EXPECT_FALSE(instant.IsRunning());
}

TEST_F(RoutineTest, OneFrameWaitResumesAfterEveryUpdateOfTheNextFrame)
{
    GameObject* object = GameObject::Create("S");
    object->AddComponent<Starter>()->startFrame = 1;
    object->AddComponent<Host>("later");
    // Starter was added first, so its Update comes first and starts the body in frame 1. In frame
    // 2 the body resumes after the Update of both behaviours and before any LateUpdate.
    Step(2);
    EXPECT_EQ(TakeCalls(), (Calls{"starter.Update", "body first step @1", "later.Update", "later.LateUpdate",
                                  "starter.Update", "later.Update", "body resumes @2", "later.LateUpdate"}));
}

TEST_F(RoutineTest, SecondsWaitFollowsItsClockAndTimeScaleZeroHoldsIt)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    Step();
    TakeCalls();
    // 0.04 s at 1/60 s per frame: the third frame after the start (frame 1 + 3).
    host->StartRoutine(host->Seconds(0.04f, false));
    Step(4);
    Calls calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "waited @4"), calls.end());

    // This is frame 5. The real-time wait ends three frames on, at frame 8, while the scaled clock
    // gains nothing during the 100 frames that follow.
    Time::SetTimeScale(0.0f);
    host->StartRoutine(host->Seconds(0.04f, false));
    host->StartRoutine(host->Seconds(0.04f, true));
    Step(100);
    calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "waited @8"), 1)
        << "the real-time wait ignores the time scale";
    // Counts by prefix, whatever the frame, so a second record would betray a scaled wait that
    // ended while time stood still.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("waited", 0) == 0; }),
              1);
    // Frame 105. The scaled wait has made no progress yet, so it still needs its three frames and
    // ends at 108.
    Time::SetTimeScale(1.0f);
    Step(3);
    calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "waited @108"), calls.end());
}

TEST_F(RoutineTest, FramesWaitCountsFollowingFrames)
{
    struct Case
    {
        int frames;
        const char* expected;
    };
    // A wait of 0 frames does not suspend: its record says frame 0, which is possible only before
    // the first Step.
    const Case cases[] = {{0, "frames done @0"}, {1, "frames done @1"}, {3, "frames done @3"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frames);
        // Brings the frame count back to zero, so each case can name its expected frame without
        // regard to the cases before it.
        ResetWorld();
        TakeCalls();
        Host* host = GameObject::Create("H")->AddComponent<Host>();
        host->StartRoutine(host->Frames(c.frames));
        for (int i = 0; i < 4; ++i)
            Step();
        Calls calls = TakeCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.expected), calls.end());
    }
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterRenderingBeforeTheFlush)
{
    GameObject* object = GameObject::Create("H");
    Host* host = object->AddComponent<Host>();
    struct Mortal : Behaviour
    {
        void OnDestroy() override { Record("flush"); }
    };
    // The destruction is deferred to the end of the frame, so this OnDestroy marks the moment of
    // the flush in the log.
    Object::Destroy(GameObject::Create("M")->AddComponent<Mortal>());
    // The hook belongs to FrameDriver and not to an object of this test, so it is taken off by
    // hand below.
    const int hook = FrameDriver::render.Add([] { Record("render"); });
    host->StartRoutine(host->EndOfFrame());
    Step(2);
    FrameDriver::render.Remove(hook);
    EXPECT_EQ(TakeCalls(), (Calls{"host.Update", "host.LateUpdate", "render", "end of frame @1", "flush",
                                  "host.Update", "host.LateUpdate", "render", "end of frame again @2"}));
}

TEST_F(RoutineTest, ConditionAndOperationWaitsArePolledOncePerFrame)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->SetEnabled(false);
    int polls = 0;
    bool open = false;
    host->StartRoutine(host->Until(
        [&]
        {
            ++polls;
            return open;
        }));
    Step(3);
    // Three polls in three steps: beginning the wait does not ask the condition a further time.
    EXPECT_EQ(polls, 3);
    open = true;
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"condition met @4"}));

    int advances = 0;
    // The callback returns true on its second call, which ends the operation.
    auto operation = std::make_shared<StepOperation>([&] { return ++advances == 2; });
    SceneManager::QueueOperation(operation);
    host->StartRoutine(host->Operation(operation));
    Step(2);  // completes at the end of the second frame
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(TakeCalls().empty());
    // The operation finished at the end of frame 6, after that frame's routine phase had passed,
    // so the routine sees it in frame 7.
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"operation done @7"}));
}

TEST_F(RoutineTest, DeactivatingTheHostsObjectStopsItButDisablingDoesNot)
{
    GameObject* object = GameObject::Create("H");
    Host* host = object->AddComponent<Host>();
    host->SetEnabled(false);
    RoutineHandle ticker = host->StartRoutine(host->Ticker("t", 10));
    Step(2);
    EXPECT_EQ(TakeCalls(), (Calls{"t step 0 @0", "t step 1 @1", "t step 2 @2"}))
        << "a disabled host keeps its routines";

    // Deactivation destroys the coroutine frame within the call, with no Step needed, and
    // activating the object again does not bring the routine back.
    object->SetActive(false);
    EXPECT_EQ(TakeCalls(), (Calls{"t frame destroyed"}));
    EXPECT_FALSE(ticker.IsRunning());
    object->SetActive(true);
    Step(3);
    EXPECT_TRUE(TakeCalls().empty()) << "never resumed again";

    // The same for a parent's deactivation.
    GameObject* parent = GameObject::Create("P");
    // The object itself stays switched on here; it becomes inactive only through its parent, and
    // that has to stop its routines as well.
    object->GetTransform()->SetParent(parent->GetTransform());
    host->StartRoutine(host->Ticker("u", 10));
    TakeCalls();
    parent->SetActive(false);
    EXPECT_EQ(TakeCalls(), (Calls{"u frame destroyed"}));
}

TEST_F(RoutineTest, DestroyedHostStopsItAtTheFlush)
{
    GameObject* object = GameObject::Create("H");
    Host* host = object->AddComponent<Host>();
    host->SetEnabled(false);
    RoutineHandle ticker = host->StartRoutine(host->Ticker("t", 10));
    Step();
    TakeCalls();
    struct Killer : Behaviour
    {
        Ref<GameObject> victim;
        void Update() override { Object::Destroy(victim.Get()); }
    };
    GameObject::Create("K")->AddComponent<Killer>()->victim = object;
    Step();  // the killer destroys the host in its Update
    EXPECT_EQ(TakeCalls(), (Calls{"t step 2 @2", "t frame destroyed"}))
        << "resumed before the flush, then stopped";
    EXPECT_FALSE(ticker.IsRunning());
    // The scheduler has let go of its entry too, beyond the handle reporting that it ended.
    EXPECT_EQ(RoutineScheduler::GetRunningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsFirstAndHandsBackWhenItFinishes)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->SetEnabled(false);
    host->StartRoutine(host->Parent(2));
    // The child runs up to its first wait within the starting call. It then ends in frame 2, its
    // frame is destroyed, and the parent goes on in that same frame.
    EXPECT_EQ(TakeCalls(), (Calls{"parent begins", "child begins @0"}));
    Step(2);
    EXPECT_EQ(TakeCalls(), (Calls{"child ends @2", "child frame destroyed", "parent resumes @2"}));
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"parent ends @3", "parent frame destroyed"}));

    // A nested routine that never waits hands back at once.
    host->StartRoutine(host->Parent(0));
    EXPECT_EQ(TakeCalls(), (Calls{"parent begins", "child begins @3", "child ends @3",
                                  "child frame destroyed", "parent resumes @3"}));

    // Stopping the outer routine stops the inner one too.
    TakeCalls();
    RoutineHandle outer = host->StartRoutine(host->Parent(5));
    TakeCalls();
    // The order in which the two frames are destroyed is left open, hence the searches below in
    // place of an exact list.
    host->StopRoutine(outer);
    const Calls stopped = TakeCalls();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "parent frame destroyed"), stopped.end());
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "child frame destroyed"), stopped.end());
    EXPECT_EQ(RoutineScheduler::GetRunningCount(), 1u) << "only the parent started above, waiting a frame";
}

TEST_F(RoutineTest, AwaitingAHandleResumesWhenThatRoutineEnds)
{
    Host* a = GameObject::Create("A")->AddComponent<Host>("a");
    Host* b = GameObject::Create("B")->AddComponent<Host>("b");
    a->SetEnabled(false);
    b->SetEnabled(false);
    RoutineHandle ticker = a->StartRoutine(a->Ticker("t", 2));
    b->StartRoutine(b->WaitFor(ticker));
    // The ticker ends in frame 2 and the waiter goes on in the same frame, after the ticker's
    // locals are gone.
    Step(2);
    EXPECT_EQ(TakeCalls(),
              (Calls{"t step 0 @0", "t step 1 @1", "t done @2", "t frame destroyed", "waiter resumes @2"}));

    // A stopped routine releases its waiters at the next routine phase.
    RoutineHandle endless = a->StartRoutine(a->Ticker("e", 1000));
    b->StartRoutine(b->WaitFor(endless));
    a->StopRoutine(endless);
    // A waiter released inside StopRoutine would have recorded already and be discarded here, so
    // the next check would fail. It has to wait for the Step.
    TakeCalls();
    Step();
    EXPECT_EQ(TakeCalls(), (Calls{"waiter resumes @3"}));

    // An ended routine does not hold anyone up.
    b->StartRoutine(b->WaitFor(endless));
    EXPECT_EQ(TakeCalls(), (Calls{"waiter resumes @3"}));
}

TEST_F(RoutineTest, StoppingByHandleItselfOrAll)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->SetEnabled(false);
    RoutineHandle first = host->StartRoutine(host->Ticker("one", 10));
    host->StartRoutine(host->Ticker("two", 10));
    host->StartRoutine(host->Ticker("three", 10));
    TakeCalls();
    host->StopRoutine(first);
    EXPECT_EQ(TakeCalls(), (Calls{"one frame destroyed"}));
    host->StopAllRoutines();
    // StopAllRoutines goes through them in the order they were started.
    EXPECT_EQ(TakeCalls(), (Calls{"two frame destroyed", "three frame destroyed"}));

    // A routine of another host is not this host's to stop.
    Host* other = GameObject::Create("O")->AddComponent<Host>();
    RoutineHandle theirs = other->StartRoutine(other->Ticker("theirs", 10));
    host->StopRoutine(theirs);
    EXPECT_TRUE(theirs.IsRunning());

    engine::test::LogCapture log;
    // A default-constructed Routine holds no coroutine. It is refused with one logged error and a
    // false handle.
    EXPECT_FALSE(host->StartRoutine(Routine()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(RoutineTest, ARoutineCanStopItself)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    // The handle is known once the first step has run, so it stops itself in its second step.
    struct SelfStopper : Behaviour
    {
        RoutineHandle handle;
        Routine Body()
        {
            FrameWitness witness{"self"};
            co_await NextFrame{};
            // A coroutine cannot be destroyed while it is executing, so the stop takes effect at
            // its next suspension: the record below is still made, and the one after the second
            // wait is not.
            StopRoutine(handle);
            Record("finishes its step");
            co_await NextFrame{};
            Record("never");
        }
    };
    auto* stopper = host->GetGameObject()->AddComponent<SelfStopper>();
    stopper->handle = stopper->StartRoutine(stopper->Body());
    TakeCalls();
    Step(3);
    Calls calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "finishes its step"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "self frame destroyed"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "never"), calls.end());
    EXPECT_FALSE(stopper->handle.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFails)
{
    GameObject* object = GameObject::Create("Off");
    Host* host = object->AddComponent<Host>();
    // Switched off before the start, so the body's first step must not run; no witness is built
    // either, and the log stays empty.
    object->SetActive(false);
    engine::test::LogCapture log;
    RoutineHandle handle = host->StartRoutine(host->Ticker("t", 3));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(TakeCalls().empty()) << "the frame is dropped without running any of it";
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, PersistentHostKeepsItsRoutinesAcrossAnUnload)
{
    const Scene level = SceneManager::CreateScene("Level");
    GameObject* runner = GameObject::Create("Runner", level);
    Object::DontDestroyOnLoad(runner);
    Host* persistent = runner->AddComponent<Host>("p");
    Host* local = GameObject::Create("Local", level)->AddComponent<Host>("l");
    persistent->SetEnabled(false);
    local->SetEnabled(false);
    RoutineHandle kept = persistent->StartRoutine(persistent->Ticker("kept", 10));
    RoutineHandle lost = local->StartRoutine(local->Ticker("lost", 10));
    // The unload acts at once. The local host's routine ends with its scene, while the runner,
    // exempted above, keeps its own.
    SceneManager::UnloadSceneNow(level);
    EXPECT_TRUE(kept.IsRunning());
    EXPECT_FALSE(lost.IsRunning());
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndStopped)
{
    Host* host = GameObject::Create("H")->AddComponent<Host>();
    host->SetEnabled(false);
    engine::test::LogCapture log;
    RoutineHandle handle = host->StartRoutine(host->Throws());
    // The exception must not escape the Step, since that would fail the test; its text is expected
    // in the log instead.
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "routine failure"));
}
