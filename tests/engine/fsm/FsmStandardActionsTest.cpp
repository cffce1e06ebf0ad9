/*
 * Runs Wait and SendMessage actions from JSON scenes and checks how Messages finds receivers and
 * converts arguments. The scene tests load a machine, then add receiver components to its objects
 * before stepping; this works because the start state is entered in the first Step and not by
 * LoadScene. The receivers record what reaches them, so their counts and argument lists show which
 * calls were made and in what order. Two tests leave the machine out and call Messages::Send
 * directly, whose result is the number of methods called.
 */
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/fsm/StateMachine.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/engine/fsm/FsmProbe.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace
{
// Counts the named method's calls; a second kind answers the same name.
class Bell : public Behaviour
{
public:
    void Ring() { ++rings; }
    int rings = 0;
};

// Has the same method as Bell but is a separate type, so one message name has to reach two kinds
// of component on one object.
class Gong : public Behaviour
{
public:
    void Ring() { ++rings; }
    int rings = 0;
};

// Takes the message's float, as an animation event's float parameter.
class Chime : public Behaviour
{
public:
    void Fade(float seconds) { fades.push_back(seconds); }
    std::vector<float> fades;
};

// Takes the message's object, as a scene event's object argument.
class Jukebox : public Behaviour
{
public:
    // Null is recorded too, so a call that arrived without a usable object can be told from no
    // call at all.
    void Play(contenttest::TestSettings* song) { played.push_back(song); }
    std::vector<contenttest::TestSettings*> played;
};

// Takes the message's float as a whole number, as a foot's index.
class Stepper : public Behaviour
{
public:
    void Step(int foot) { feet.push_back(foot); }
    std::vector<int> feet;
};

// Waits a second after "go", then rings the bells of its own object and of the tower.
const char* kScene = R"({"objects": [
  {"name": "Ringer", "components": [{"type": "StateMachine", "fields": {
    "states": [
      {"name": "Idle", "transitions": [{"eventName": "go", "toState": "Waiting"}]},
      {"name": "Waiting", "transitions": [{"eventName": "FINISHED", "toState": "Ring"}],
       "actions": [{"type": "Wait", "fields": {"time": {"value": 1.0}}}]},
      {"name": "Ring", "actions": [
        {"type": "SendMessage", "fields": {"functionName": "Ring"}},
        {"type": "SendMessage", "fields": {"functionName": "Ring",
          "gameObject": {"ownerOption": "SpecifyGameObject", "gameObject": {"value": 5}}}}]}
    ]}}]},
  {"name": "Tower", "id": 5}
]})";

class FsmStandardActionsTest : public contenttest::ContentTest
{
protected:
    void SetUp() override
    {
        ContentTest::SetUp();
        fsmtest::RegisterFsmTestTypes();
        // Both registrations stay in force under one name: the second adds a receiver type and
        // does not replace the first. They come before a scene is stepped, because SendMessage
        // finds its methods by this name.
        Messages::Register<Bell>("Ring", &Bell::Ring);
        Messages::Register<Gong>("Ring", &Gong::Ring);
        Write("scenes/Ringer.scene.json", kScene);
    }
};
}  // namespace

TEST_F(FsmStandardActionsTest, AWaitFinishesAfterItsTimeAndASendMessageCallsEveryReceiverOfTheTarget)
{
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Ringer"));
    // The receivers must be in place before the Ring state is entered, since the messages are sent
    // on entry and are not repeated for components that come later.
    auto* bell = GameObject::Find("Ringer")->AddComponent<Bell>();
    auto* gong = GameObject::Find("Tower")->AddComponent<Gong>();
    auto* tower = GameObject::Find("Tower")->AddComponent<Bell>();
    auto* machine = GameObject::Find("Ringer")->GetComponent<StateMachine>();
    // The first frame enters Idle, the first state listed, as the scene names no start state.
    // Without it the machine would have no active state whose transition could handle "go".
    Step(1, 0.25);
    machine->SendEvent("go");
    // Three frames of 0.25 make 0.75 seconds, still short of the wait of 1.0. The two frames after
    // them bring the total to 1.25, so the wait has ended and FINISHED has led to Ring.
    Step(3, 0.25);
    EXPECT_EQ(machine->GetActiveStateName(), "Waiting");
    EXPECT_EQ(bell->rings, 0);
    Step(2, 0.25);
    EXPECT_EQ(machine->GetActiveStateName(), "Ring");
    EXPECT_EQ(bell->rings, 1);
    // The second SendMessage targets object 5, the Tower, and calls both of its components. The
    // Ringer's bell is rung by the first action alone, which has no target field and so uses its
    // own object.
    EXPECT_EQ(gong->rings, 1);
    EXPECT_EQ(tower->rings, 1);
    Step(4, 0.25);
    EXPECT_EQ(bell->rings, 1) << "sent once, on entering";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}

TEST_F(FsmStandardActionsTest, AMessageNothingAnswersIsAnError)
{
    test::LogCapture log;
    auto* object = GameObject::Create("Lonely");
    object->AddComponent<Bell>();
    // One call is counted although Gong is registered for "Ring" as well, because the object
    // carries only a Bell.
    EXPECT_EQ(Messages::Send(object, "Ring"), 1);
    EXPECT_EQ(Messages::Send(object, "NoSuchMethodAnywhere"), 0);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "NoSuchMethodAnywhere")) << log.Describe();
    // A null target is accepted and counts as no receiver.
    EXPECT_EQ(Messages::Send(nullptr, "Ring"), 0);
}

TEST_F(FsmStandardActionsTest, AMethodTakingAFloatGetsTheMessagesFloatAndOneWithoutIgnoresIt)
{
    Messages::Register<Chime>("Fade", &Chime::Fade);
    // The message name need not match the method's name: "Fade" calls Bell::Ring, which takes no
    // argument.
    Messages::Register<Bell>("Fade", &Bell::Ring);
    Write("scenes/Fader.scene.json", R"({"objects": [
      {"name": "Fader", "components": [{"type": "StateMachine", "fields": {
        "states": [{"name": "Fade", "actions": [
          {"type": "SendMessage", "fields": {"functionName": "Fade", "floatParameter": {"value": 2.5}}},
          {"type": "SendMessage", "fields": {"functionName": "Fade"}}]}]}}]}
    ]})");
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Fader"));
    auto* chime = GameObject::Find("Fader")->AddComponent<Chime>();
    auto* bell = GameObject::Find("Fader")->AddComponent<Bell>();
    Step(2, 0.25);
    // The actions run in listed order. The first passes 2.5, and the second, which sets no
    // floatParameter, passes 0.
    EXPECT_EQ(chime->fades, (std::vector<float>{2.5f, 0.0f}));
    EXPECT_EQ(bell->rings, 2);
    EXPECT_EQ(Messages::Send(GameObject::Find("Fader"), "Fade", 4.0f), 2);
    EXPECT_EQ(chime->fades.back(), 4.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}

TEST_F(FsmStandardActionsTest,
       AMethodTakingAnObjectGetsTheMessagesObjectAndAnObjectOfAnotherKindArrivesAsNone)
{
    Messages::Register<Jukebox>("Play", &Jukebox::Play);
    Messages::Register<Bell>("Play", &Bell::Ring);
    Write("resources/Songs/Waltz.asset.json", R"({"type": "TestSettings", "fields": {"label": "Waltz"}})");
    // The three actions try an asset path, then the id 1, which is the Jukebox scene object
    // itself, then no object. Only the first is a TestSettings.
    Write("scenes/Jukebox.scene.json", R"({"objects": [
      {"name": "Jukebox", "id": 1, "components": [{"type": "StateMachine", "fields": {
        "states": [{"name": "Play", "actions": [
          {"type": "SendMessage", "fields": {"functionName": "Play", "objectParameter": {"value": "Songs/Waltz"}}},
          {"type": "SendMessage", "fields": {"functionName": "Play", "objectParameter": {"value": 1}}},
          {"type": "SendMessage", "fields": {"functionName": "Play"}}]}]}}]}
    ]})");
    test::LogCapture log;
    ASSERT_TRUE(SceneLoader::LoadScene("Jukebox"));
    auto* jukebox = GameObject::Find("Jukebox")->AddComponent<Jukebox>();
    auto* bell = GameObject::Find("Jukebox")->AddComponent<Bell>();
    Step(2, 0.25);
    // The comparison below is by pointer, so it also requires that loading the path here yields
    // the very object the action passed on.
    auto* waltz = Resources::Load<contenttest::TestSettings>("Songs/Waltz");
    ASSERT_NE(waltz, nullptr) << log.Describe();
    EXPECT_EQ(jukebox->played, (std::vector<contenttest::TestSettings*>{waltz, nullptr, nullptr}))
        << "the asset by its path; the scene object and no object at all as none";
    EXPECT_EQ(bell->rings, 3) << "a method without an argument ignores it";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
}

TEST_F(FsmStandardActionsTest, AMethodTakingAnIntGetsTheMessagesFloatRoundedAndNoneForAValueOutOfRange)
{
    Messages::Register<Stepper>("Step", &Stepper::Step);
    auto* object = GameObject::Create("Walker");
    auto* stepper = object->AddComponent<Stepper>();
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. An int ends near 2.1e9,
    // so 3.0e9 and -3.0e9 do not fit and arrive as 0, as does NaN.
    const std::pair<float, int> cases[] = {
        {1.0f, 1},   {0.4f, 0},   {2.5f, 2},    {3.5f, 4},
        {-1.6f, -2}, {3.0e9f, 0}, {-3.0e9f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& [argument, foot] : cases)
    {
        SCOPED_TRACE(argument);
        // A value that cannot be converted still makes the call, so the count stays 1.
        EXPECT_EQ(Messages::Send(object, "Step", argument), 1);
        // Stops the test before back() is used on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(stepper->feet.empty());
        EXPECT_EQ(stepper->feet.back(), foot);
    }
}
