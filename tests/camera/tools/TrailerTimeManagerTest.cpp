/*
 * Runs a trailer scene of two keys and checks the clocks, state machine events, shot weights,
 * debug panel and music that follow from it. Real time comes from auto-play, the operator's stick
 * or the time slider; the trailer turns it into stage and glitch time and picks the active key. A
 * change of key sends OnFinished to the old key's state machine and OnStarted to the new one, and
 * fades the cameras over. The tests call StartTrailer first, since it builds the objects that the
 * fixture's pointers refer to.
 */
#include "camera/tools/TrailerTimeManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/shots/CameraShotData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/menus/DebugOptions.h"
#include "stagetime/tools/TrailerInputManager.h"
#include "stagetime/tools/TrailerMusicControls.h"
#include "tests/input/InputTestLevel.h"
#include "tests/stagetime/SceneTestSupport.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using stagetimetest::RecordEntry;
using Key = TrailerTimeManager::TimeKey;

// Key 0 at 0 s plays stage time at speed 1 with no blend; key 1 at 10 s blends linearly to speed 2
// over 2 s (3 stage seconds pass in that blend).
std::vector<Key> TwoKeys()
{
    Key first;
    first.name = "Opening";
    first.stageTime.speed = 1.0f;
    Key second;
    second.name = "Rush";
    second.startTime = 10.0f;
    second.stageTime.speed = 2.0f;
    second.stageTime.duration = 2.0f;
    second.stageTime.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Matches the blend above: the speed averages 1.5 on its way from 1 to 2, and 1.5 * 2 s = 3
    // stage seconds.
    second.stageBlendDuration = 3.0f;
    return {first, second};
}

// Gives each key a state machine that writes its events to a list and a camera shot of its own, so
// a test can read which keys started or finished, in what order, and how the shots share the
// weight.
class TrailerTimeManagerTest : public inputtest::InputLevelTest
{
protected:
    /// A trailer scene: the trailer input manager drives real time; the time manager maps it.
    void StartTrailer(std::vector<Key> keys)
    {
        const engine::Scene scene = engine::SceneManager::CreateScene("Trailer");
        mapped = engine::GameObject::Create("MappedInput", scene)->AddComponent<MappedInput>();
        trailerInput = engine::GameObject::Create("Input", scene)->AddComponent<TrailerInputManager>();
        manager = engine::GameObject::Create("StageTime", scene)->AddComponent<StageTimeManager>();
        auto* driver = engine::GameObject::Create("Driver", scene)->AddComponent<ModalBehaviourManager>();
        driver->playModeBehaviours_serialized = {engine::Ref<engine::Component>(trailerInput),
                                                 engine::Ref<engine::Component>(manager)};
        // The driver is filled in code and not loaded, so the step that follows loading is called
        // by hand.
        driver->OnAfterDeserialize();
        pad = engine::InputMapping::AddJoystick({"Xbox One Controller"});

        engine::GameObject* object = engine::GameObject::Create("TrailerTime", scene);
        // Inactive until the keys are in place, so that the trailer doesn't wake up with an empty
        // key list.
        object->SetActive(false);
        trailer = object->AddComponent<TrailerTimeManager>();
        for (size_t i = 0; i < keys.size(); ++i)
        {
            auto* fsm = engine::GameObject::Create(keys[i].name, scene)->AddComponent<engine::StateMachine>();
            fsm->AddState("Waiting");
            for (const char* event : {"OnStarted", "OnFinished"})
            {
                // Each event gets a state named after key and event, such as "Rush:OnStarted", and
                // entering that state adds its name to the events list.
                const std::string label = keys[i].name + ":" + event;
                fsm->AddState(label);
                fsm->AddAction<RecordEntry>(label, label, &events);
                // Global, so the event is taken from whatever state the machine is in; a key that
                // has finished can start a second time.
                fsm->AddGlobalTransition(event, label);
            }
            keys[i].stateMachine.Reset(fsm);
            auto* shot =
                engine::GameObject::Create(keys[i].name + "Shot", scene)->AddComponent<CameraShotData>();
            keys[i].camera.shot.Reset(shot);
            keys[i].camera.duration = 1.0f;
            keys[i].camera.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            shots.push_back(shot);
        }
        // The keys are moved only now, after the loop has filled in their state machines and
        // cameras.
        trailer->keyFrames = std::move(keys);
        object->SetActive(true);
        // This frame starts the first key and already counts on the clock: 0.1 s have passed when
        // the test goes on.
        Step(1, 0.1);
    }

    static float Clock(TimeType type) { return StageTimeManager::GetTime(type); }

    TrailerInputManager* trailerInput = nullptr;
    TrailerTimeManager* trailer = nullptr;
    std::vector<CameraShotData*> shots;
    std::vector<std::string> events;
};

TEST_F(TrailerTimeManagerTest, StageTimeIsTheSumOfWhatEachStartedKeyAdds)
{
    StartTrailer(TwoKeys());
    struct Case
    {
        float real;
        float stage;
    };
    // The first second of a linear blend from speed 1 to 2 averages 1.25.
    const Case cases[] = {{-1.0f, 0.0f},  {0.0f, 0.0f},    {5.0f, 5.0f},
                          {10.0f, 10.0f}, {11.0f, 11.25f}, {14.0f, 17.0f}};
    // The last case adds up all parts: 10 s at speed 1, 3 stage seconds from the blend, then 2 s
    // at speed 2, so 10 + 3 + 4 = 17.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.real);
        EXPECT_NEAR(trailer->CalculateStateStageTime(c.real, false), c.stage, 1e-3f);
    }
    // Keys without a glitch curve got a straight one at speed 1: glitch time is real time.
    EXPECT_EQ(trailer->keyFrames[1].altTime.curve.GetKeys().size(), 2u);
    EXPECT_FLOAT_EQ(trailer->keyFrames[1].altTime.speed, 1.0f);
    EXPECT_NEAR(trailer->CalculateStateStageTime(14.0f, true), 14.0f, 1e-3f);
    // A time before the first key still gives index 0, a key counts from its exact start time, and
    // the last key has no end.
    EXPECT_EQ(trailer->GetFrameIndexForTime(-3.0f), 0);
    EXPECT_EQ(trailer->GetFrameIndexForTime(10.0f), 1);
    EXPECT_EQ(trailer->GetFrameIndexForTime(99.0f), 1);
}

TEST_F(TrailerTimeManagerTest, PlayingThroughTheKeysDrivesTheClocksStateMachinesAndShots)
{
    StartTrailer(TwoKeys());
    EXPECT_EQ(TrailerTimeManager::instance(), trailer);
    EXPECT_TRUE(trailer->isSingleton);
    EXPECT_EQ(events, (std::vector<std::string>{"Opening:OnStarted"}));
    // Auto-play at speed 1 in frames of 0.1 s.
    Step(104, 0.1);
    const float real = Clock(TimeType::RealTime);
    // 104 frames and the one in StartTrailer make 105, so 10.5 s. The test stops here if that is
    // off, because the numbers below depend on it.
    ASSERT_NEAR(real, 10.5f, 1e-3f);
    EXPECT_NEAR(Clock(TimeType::StageTime), trailer->CalculateStateStageTime(real, false), 1e-5f);
    EXPECT_NEAR(Clock(TimeType::AltTime_Glitch), real, 1e-3f);
    EXPECT_EQ(trailer->activeIndex, 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"Opening:OnStarted", "Opening:OnFinished", "Rush:OnStarted"}));
    // Half way through the second shot's blend-in.
    EXPECT_NEAR(shots[1]->weight, 0.5f, 1e-3f);
    // The old shot gives up what the new one gains, so the two weights add up to 1.
    EXPECT_NEAR(shots[0]->weight, 0.5f, 1e-3f);
    Step(10, 0.1);
    EXPECT_FLOAT_EQ(shots[1]->weight, 1.0f);
    EXPECT_FLOAT_EQ(shots[0]->weight, 0.0f);
    // Still three: a key sends its event on the change, not on every frame it stays active.
    EXPECT_EQ(events.size(), 3u);

    // The operator's slider moves the clock back and holds it there.
    trailer->timeSlider = 4.0f;
    Step(3, 0.1);
    EXPECT_FLOAT_EQ(Clock(TimeType::RealTime), 4.0f);
    EXPECT_FLOAT_EQ(Clock(TimeType::StageTime), 4.0f);
    // Going back across a key's start makes the earlier key active again and starts it anew.
    EXPECT_EQ(trailer->activeIndex, 0);
    EXPECT_EQ(events.back(), "Opening:OnStarted");
}

TEST_F(TrailerTimeManagerTest, LoopingWrapsRealTimeAtTheLastKeysStart)
{
    StartTrailer(TwoKeys());
    trailer->loopTimers = true;
    trailer->timeSlider = 13.0f;
    Step(1, 0.1);
    // The last key starts at 10 s, so 13 s wraps to 3 s, where stage time is 3 too. Without the
    // wrap it would read 10 + 3 + 2 = 15.
    EXPECT_NEAR(Clock(TimeType::StageTime), 3.0f, 1e-4f);
}

TEST_F(TrailerTimeManagerTest, TheDebugPanelSwitchShowsAndHidesTheTrailerTime)
{
    EXPECT_FALSE(DebugOptions::Current().ShowTimeDisplay());
    DebugOptions::Current().ShowTimeDisplay(true);  // no trailer: nothing happens
    StartTrailer(TwoKeys());
    // There is a trailer now but no canvas yet, which still reads as hidden.
    EXPECT_FALSE(DebugOptions::Current().ShowTimeDisplay());
    engine::GameObject* canvasObject =
        engine::GameObject::Create("TrailerCanvas", trailer->GetGameObject()->GetScene());
    trailer->debugCanvas.Reset(canvasObject->AddComponent<engine::CanvasGroup>());
    // A new object is active, so the display reads as shown before anything has switched it; the
    // switch works on the active state of the canvas's object.
    EXPECT_TRUE(DebugOptions::Current().ShowTimeDisplay());
    DebugOptions::Current().ShowTimeDisplay(false);
    EXPECT_FALSE(canvasObject->GetActiveSelf());
    EXPECT_FALSE(trailer->showTrailerTime());
    DebugOptions::Current().ShowTimeDisplay(true);
    EXPECT_TRUE(canvasObject->GetActiveSelf());
}

TEST_F(TrailerTimeManagerTest, TheMusicPausesWhenTheOperatorTakesOverAndJumpsToTheTimeWhenLetGo)
{
    StartTrailer(TwoKeys());
    const engine::Scene scene = trailer->GetGameObject()->GetScene();
    engine::AudioClip clip("Theme", 4000, 1000);  // four seconds
    auto* track = engine::GameObject::Create("Theme", scene)->AddComponent<engine::AudioSource>();
    track->SetClip(&clip);
    track->Play();
    auto* music = engine::GameObject::Create("Music", scene)->AddComponent<TrailerMusicControls>();
    music->tracks = {engine::Ref<engine::AudioSource>(track)};
    music->pauseOnInputStart = true;
    music->debugTrackTimes = true;
    // Five seconds take the real clock past the four-second clip, so the jump at the end has to
    // wrap into it.
    Step(50, 0.1);

    Stick(1.0f);
    Step(3, 0.1);
    EXPECT_TRUE(track->IsPaused());
    // Capturing starts after the pause, so the one message counted below comes from letting go of
    // the stick.
    engine::test::LogCapture log;
    Stick(0.0f);
    Step(2, 0.1);
    ASSERT_EQ(log.Count(engine::LogLevel::Message), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(engine::LogLevel::Message, "Theme.time = ")) << log.Describe();
    EXPECT_TRUE(track->IsPlaying());
    const float real = Clock(TimeType::RealTime);
    // The track resumes at real time modulo its length. The tolerance leaves room for the frames
    // between the jump and this reading.
    EXPECT_NEAR(track->GetTime(), std::fmod(real, 4.0f), 0.25f);
}

}  // namespace
}  // namespace holms
