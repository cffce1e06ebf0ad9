// The animator's content form: a scene file's animator plays its controller asset by itself, takes the
// controller's transitions on its parameters and calls its states' events.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneQueries.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
// Counts the state events it is sent.
class EventCounter : public Behaviour
{
public:
    void Opened() { ++opened; }
    void Tick(float value)
    {
        ++ticks;
        lastTick = value;
    }
    void Say(std::string_view text) const { said.emplace_back(text); }

    int opened = 0;
    int ticks = 0;
    float lastTick = 0.0f;
    mutable std::vector<std::string> said;
};

const int32_t kOpen = Animator::StringToHash("Open");
const int32_t kSlam = Animator::StringToHash("Slam");
const int32_t kCount = Animator::StringToHash("Count");

// A door: "Open" opens it (a one-second swing that ends in "Opened" and calls Opened at its end), "Slam"
// slams it from any state; the "Ticker" layer loops a half-second state that calls Tick once a loop, and
// Say with its text a quarter of the way through each loop.
const char* kDoorController = R"({"type": "AnimatorControllerAsset", "fields": {
    "parameters": [
        {"name": "Open", "type": "Bool"},
        {"name": "Slam", "type": "Trigger"},
        {"name": "Count", "type": "Int", "defaultInt": 3}
    ],
    "layers": [
        {"name": "Base", "states": [
            {"name": "Closed", "loop": true},
            {"name": "Swing", "length": 1.0, "events": [{"time": 1.0, "function": "Opened"}]},
            {"name": "Opened", "loop": true},
            {"name": "Slammed", "length": 0.25}
        ], "transitions": [
            {"from": "", "to": "Slammed", "conditions": [{"parameter": "Slam", "mode": "If"}]},
            {"from": "Closed", "to": "Swing", "conditions": [{"parameter": "Open", "mode": "If"},
                                                            {"parameter": "Count", "mode": "Greater",
                                                             "threshold": 2}]},
            {"from": "Swing", "to": "Opened", "hasExitTime": true, "exitTime": 1.0},
            {"from": "Slammed", "to": "Closed", "hasExitTime": true, "exitTime": 1.0, "duration": 0.1}
        ]},
        {"name": "Ticker", "states": [
            {"name": "Tick", "length": 0.5, "loop": true,
             "events": [{"time": 0.5, "function": "Tick", "floatParameter": 2.5},
                        {"time": 0.25, "function": "Say", "floatParameter": 7, "stringParameter": "creak"}]}
        ]}
    ]
}})";

const char* kDoorScene = R"({"objects": [{"name": "Door", "components": [
    {"type": "Animator", "fields": {"controller": "Door", "playsEachFrame": true}},
    {"type": "EventCounter"}
]}]})";

class AnimatorContentTest : public contenttest::ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        REGISTER_COMPONENT(engine::Animator);
        REGISTER_DATA_ASSET(engine::AnimatorControllerAsset);
        REGISTER_COMPONENT(EventCounter);
        Messages::Register<EventCounter>("Opened", &EventCounter::Opened);
        Messages::Register<EventCounter>("Tick", &EventCounter::Tick);
        Messages::Register<EventCounter>("Say", &EventCounter::Say);
        Write("resources/Door.asset.json", kDoorController);
    }

    // Loads a one-object scene and runs its first frame.
    Animator* LoadDoor(const std::string& scene = kDoorScene)
    {
        Write("scenes/Door.scene.json", scene);
        EXPECT_TRUE(SceneLoader::LoadScene("Door"));
        Step();
        auto animators = FindComponentsInLoadedScenes<Animator>();
        return animators.empty() ? nullptr : animators.front();
    }

    static bool In(const Animator& animator, int layer, const char* state)
    {
        return animator.GetCurrentAnimatorStateInfo(layer).shortNameHash == Animator::StringToHash(state);
    }
};
}  // namespace

TEST_F(AnimatorContentTest, ASceneFilesAnimatorBindsToItsControllerAssetAndPlaysByItself)
{
    test::LogCapture log;
    Animator* door = LoadDoor();
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(door->IsInitialized());
    EXPECT_EQ(door->GetLayerCount(), 2);
    EXPECT_EQ(door->GetInteger(kCount), 3) << "the declared default";
    EXPECT_TRUE(In(*door, 0, "Closed"));
    auto* counter = FindComponentsInLoadedScenes<EventCounter>().front();

    // The bool and the integer condition both hold: the swing starts in the next step.
    door->SetBool(kOpen, true);
    Step();
    EXPECT_TRUE(In(*door, 0, "Swing"));
    // It has to play its second to its end before it moves on; its end calls the event once.
    Step(30);
    EXPECT_TRUE(In(*door, 0, "Swing"));
    EXPECT_EQ(counter->opened, 0);
    Step(32);
    EXPECT_TRUE(In(*door, 0, "Opened"));
    EXPECT_EQ(counter->opened, 1);
    Step(60);
    EXPECT_EQ(counter->opened, 1) << "a state that does not loop calls its event once";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}

TEST_F(AnimatorContentTest, ATriggerTakesItsTransitionOnceAndIsUsedUp)
{
    Animator* door = LoadDoor();
    ASSERT_NE(door, nullptr);
    door->SetTrigger(kSlam);
    EXPECT_TRUE(door->GetBool(kSlam));
    Step();
    EXPECT_TRUE(In(*door, 0, "Slammed"));
    EXPECT_FALSE(door->GetBool(kSlam)) << "the transition used the trigger up";
    // A quarter second of slam, then a tenth of a second's cross-fade back into Closed.
    Step(17);
    EXPECT_TRUE(door->IsInTransition(0));
    Step(6);
    EXPECT_FALSE(door->IsInTransition(0));
    EXPECT_TRUE(In(*door, 0, "Closed")) << "a used-up trigger does not slam the door again";
}

TEST_F(AnimatorContentTest, ALoopingStateCallsItsEventOncePerLoopWithItsArgument)
{
    Animator* door = LoadDoor();
    ASSERT_NE(door, nullptr);
    auto* counter = FindComponentsInLoadedScenes<EventCounter>().front();
    // 1/60 s per frame and half a second per loop: 121 frames in all make four loops.
    Step(120);
    EXPECT_EQ(counter->ticks, 4);
    EXPECT_FLOAT_EQ(counter->lastTick, 2.5f);
    // A method that takes a text gets the event's string; the number goes to methods that take one.
    EXPECT_EQ(counter->said, std::vector<std::string>(4, "creak"));

    door->SetFireEvents(false);
    Step(60);
    EXPECT_EQ(counter->ticks, 4) << "events switched off";
}

TEST_F(AnimatorContentTest, WithoutPlaysEachFrameTheAnimatorStepsOnlyWhenAsked)
{
    Animator* door = LoadDoor(R"({"objects": [{"name": "Door", "components": [
        {"type": "Animator", "fields": {"controller": "Door"}}, {"type": "EventCounter"}]}]})");
    ASSERT_NE(door, nullptr);
    door->SetBool(kOpen, true);
    Step(10);
    EXPECT_TRUE(In(*door, 0, "Closed")) << "frames alone do not step it";
    EXPECT_FLOAT_EQ(door->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);
    door->Evaluate(0.0f);
    EXPECT_TRUE(In(*door, 0, "Swing")) << "its owner's step takes the transition";
}

TEST_F(AnimatorContentTest, BadTransitionsAreLoggedAndLeftOutAndTheRestStillPlays)
{
    Write("resources/Door.asset.json", R"({"type": "AnimatorControllerAsset", "fields": {
        "parameters": [{"name": "Open", "type": "Bool"}],
        "layers": [{"name": "Base", "states": [{"name": "Closed"}, {"name": "Opened"}], "transitions": [
            {"from": "Closed", "to": "Ajar", "conditions": [{"parameter": "Open", "mode": "If"}]},
            {"from": "Closed", "to": "Opened", "conditions": [{"parameter": "Knock", "mode": "If"}]},
            {"from": "Closed", "to": "Opened", "conditions": [{"parameter": "Open", "mode": "If"}]}
        ]}]
    }})");
    test::LogCapture log;
    Animator* door = LoadDoor();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "has no state 'Ajar'")) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "has no parameter 'Knock'")) << log.Describe();
    door->SetBool(kOpen, true);
    Step();
    EXPECT_TRUE(In(*door, 0, "Opened"));
}

TEST_F(AnimatorContentTest, AnAnimatorAskedEveryFrameKeepsOnlyItsLatestRequests)
{
    Animator* door = LoadDoor();
    ASSERT_NE(door, nullptr);
    door->ClearRequests();
    for (size_t i = 0; i < 3 * Animator::kKeptRequests; ++i)
        door->SetInteger(kCount, static_cast<int32_t>(i));
    EXPECT_LE(door->GetRequests().size(), 2 * Animator::kKeptRequests);
    EXPECT_EQ(door->GetRequests().back().intValue, static_cast<int32_t>(3 * Animator::kKeptRequests - 1));
}
