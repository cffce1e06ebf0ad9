/*
 * Feeds a simulated pad through whole frames and checks what the input manager makes of it: button
 * events, scrub speed and the inaction timer. Pad changes are picked up by the next Step, which
 * offers presses to the subscribed handlers and then works out the scrub speed. Handlers and
 * outcome recorders append to the fixture's lists, so the order of the entries is the order of the
 * calls. The events are static, so the fixture holds the subscriptions and drops them before the
 * level is torn down.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/event/Subscription.h"
#include "engine/math/Mathf.h"
#include "tests/input/InputTestLevel.h"

using holms::GlobalGameSettings;
using holms::InputManager;
using Interaction = holms::InputManager::Interaction;
using Reason = holms::InputManager::BlockReason;
using engine::PadElement;

namespace
{
class InputManagerFrameTest : public inputtest::InputLevelTest
{
protected:
    // The handlers capture this fixture or locals of the test body, so they are removed before the
    // base class takes the level apart and anything raised there could reach them.
    void TearDown() override
    {
        subscriptions.clear();
        InputLevelTest::TearDown();
    }

    /// A handler that records what it was offered and answers `consumes`.
    void AddHandler(const std::string& name, bool consumes)
    {
        // The name and answer are captured by value because the handler outlives this call.
        // Handlers are offered a press in the order they were added, which the chain test relies
        // on.
        subscriptions.push_back(InputManager::OnGlobalActionButton.Subscribe(
            [this, name, consumes](Interaction action)
            {
                offered.push_back(name + ":" + std::string(engine::EnumToName(action)));
                return consumes;
            }));
    }

    // Records which of the three follow-up events was raised for an action. Handled and not
    // handled are answers to a press; released comes from letting the button go.
    void RecordOutcomes()
    {
        subscriptions.push_back(InputManager::OnGlobalActionButtonHandled.Subscribe(
            [this](Interaction action)
            { outcomes.push_back("handled:" + std::string(engine::EnumToName(action))); }));
        subscriptions.push_back(InputManager::OnGlobalActionButtonNotHandled.Subscribe(
            [this](Interaction action)
            { outcomes.push_back("not handled:" + std::string(engine::EnumToName(action))); }));
        subscriptions.push_back(InputManager::OnGlobalActionButtonReleased.Subscribe(
            [this](Interaction action)
            { outcomes.push_back("released:" + std::string(engine::EnumToName(action))); }));
    }

    // Holding a subscription keeps its handler connected, and clearing the vector disconnects it,
    // which tests also use to start a new chain midway.
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> offered;
    std::vector<std::string> outcomes;
};
}  // namespace

TEST_F(InputManagerFrameTest, TheHandlerChainStopsAtTheFirstThatConsumes)
{
    StartLevel();
    RecordOutcomes();
    AddHandler("first", false);
    AddHandler("second", true);
    AddHandler("third", true);
    Tap(PadElement::A);
    // The first handler declines, the second consumes, and so the third is not asked although it
    // would consume too.
    EXPECT_EQ(offered, (std::vector<std::string>{"first:SUBMIT", "second:SUBMIT"}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"handled:SUBMIT"}));

    // Drops the old chain and its recorders together, so the recorders have to be subscribed again
    // for the second half.
    subscriptions.clear();
    offered.clear();
    outcomes.clear();
    RecordOutcomes();
    AddHandler("first", false);
    Tap(PadElement::Start);
    EXPECT_EQ(offered, (std::vector<std::string>{"first:MENU"}));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"not handled:MENU"}));
}

TEST_F(InputManagerFrameTest, NobodyListeningIsNotHandled)
{
    StartLevel();
    RecordOutcomes();
    Tap(PadElement::Back);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"not handled:SHARE"}));
}

TEST_F(InputManagerFrameTest, PressesOfOneFrameAreSentInTheStandardOrder)
{
    StartLevel();
    AddHandler("h", false);
    // The buttons go down in the reverse of the expected order, so the result can only come from
    // the order in which the manager checks them.
    for (PadElement element : {PadElement::Back, PadElement::Start, PadElement::B, PadElement::A})
        Button(element, true);
    Step(1, 0.02);
    EXPECT_EQ(offered, (std::vector<std::string>{"h:SUBMIT", "h:CANCEL", "h:MENU", "h:SHARE"}));
    Step(1, 0.02);
    EXPECT_EQ(offered.size(), 4u) << "held buttons are not pressed again";
}

TEST_F(InputManagerFrameTest, PressesRightAfterAPauseOrResumeAreDropped)
{
    StartLevel();
    AddHandler("h", false);
    // A full pause and resume before the first frame. Each Tap runs one frame, so A uses up the
    // first dropped check and B the second, and the next A gets through.
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(false);
    Tap(PadElement::A);
    Tap(PadElement::B);
    EXPECT_TRUE(offered.empty()) << "the two checks after the resume drop their presses";
    Tap(PadElement::A);
    EXPECT_EQ(offered, (std::vector<std::string>{"h:SUBMIT"}));
}

TEST_F(InputManagerFrameTest, CancelStillReachesTheHandlersWhileBlockedAndIsNeverDropped)
{
    StartLevel();
    AddHandler("h", false);
    input->BlockInput(Reason::MENU);
    // The resume adds a second reason to drop presses on top of the block. SUBMIT is lost, while
    // CANCEL passes both.
    engine::Application::NotifyPause(false);
    Button(PadElement::A, true);
    Button(PadElement::B, true);
    Step(1, 0.02);
    EXPECT_EQ(offered, (std::vector<std::string>{"h:CANCEL"}));
}

TEST_F(InputManagerFrameTest, AHandlerThatBlocksStopsTheSameFramesInteractAndScrub)
{
    StartLevel();
    subscriptions.push_back(InputManager::OnGlobalActionButton.Subscribe(
        [this](Interaction action)
        {
            offered.push_back(std::string(engine::EnumToName(action)));
            // SUBMIT is sent before INTERACT, so blocking here takes effect while the frame is
            // still being processed: X is not offered and the full stick starts no scrub.
            if (action == Interaction::SUBMIT)
                input->BlockInput(Reason::CINEMATIC);
            return true;
        }));
    int begins = 0;
    subscriptions.push_back(InputManager::OnInputBegin.Subscribe([&begins] { ++begins; }));
    Button(PadElement::A, true);
    Button(PadElement::X, true);
    Stick(1.0f);
    Step(1, 0.02);
    EXPECT_EQ(offered, (std::vector<std::string>{"SUBMIT"}));
    EXPECT_EQ(input->currentInputSpeed(), 0.0f);
    EXPECT_EQ(begins, 0);
}

TEST_F(InputManagerFrameTest, ReleasingInteractRaisesOnlyTheReleaseEvent)
{
    StartLevel();
    RecordOutcomes();
    AddHandler("h", true);
    Tap(PadElement::X);
    EXPECT_EQ(offered, (std::vector<std::string>{"h:INTERACT"}));
    // Tap raises the button only after its own frame, so the release is first seen in this one. It
    // adds a release event but no new offer to the handlers.
    Step(1, 0.02);
    EXPECT_EQ(offered.size(), 1u);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"handled:INTERACT", "released:INTERACT"}));
}

TEST_F(InputManagerFrameTest, ScrubBeginAndFinishAreRaisedBeforeTheSpeedChanges)
{
    StartLevel();
    std::vector<float> speedAtBegin;
    std::vector<float> speedAtFinish;
    // The callbacks read the speed at the moment of the event, which shows whether it still holds
    // the value of the frame before.
    subscriptions.push_back(
        InputManager::OnInputBegin.Subscribe([&] { speedAtBegin.push_back(input->currentInputSpeed()); }));
    subscriptions.push_back(
        InputManager::OnInputFinish.Subscribe([&] { speedAtFinish.push_back(input->currentInputSpeed()); }));
    Stick(1.0f);
    Step(3, 0.02);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 1.5f);
    Stick(-1.0f);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), -2.5f);
    Stick(0.0f);
    Step(2, 0.02);
    // Reversing from 1.5 to -2.5 counts as one continuous scrub, so there is a single begin, seen
    // at speed 0, and a single finish, seen at the last speed of -2.5.
    EXPECT_EQ(speedAtBegin, (std::vector<float>{0.0f}));
    EXPECT_EQ(speedAtFinish, (std::vector<float>{-2.5f}));
    EXPECT_EQ(input->currentInputSpeed(), 0.0f);
}

TEST_F(InputManagerFrameTest, SpeedsBelowAThousandthSnapToZero)
{
    StartLevel();
    struct Case
    {
        float stick;
        float speed;
    };
    // Forward speed 1.5: 0.0006 of the stick is 0.0009 stage seconds per second.
    for (const Case& c : {Case{0.0006f, 0.0f}, Case{0.0008f, 0.0012f}, Case{-0.0003f, 0.0f}})
    {
        SCOPED_TRACE(c.stick);
        Stick(c.stick);
        Step(1, 0.02);
        EXPECT_NEAR(input->currentInputSpeed(), c.speed, 1e-7f);
    }
}

TEST_F(InputManagerFrameTest, SmoothingFollowsTheSettings)
{
    struct Case
    {
        GlobalGameSettings::SmoothingType type;
        float smoothing;
        float afterOneFrame;
    };
    // Damped smoothing of 0 towards 1.5 over 0.1 s in 0.02 s: omega 20, x 0.4.
    const float x = 0.4f;
    // The usual critically damped spring step, with omega = 2 / 0.1 = 20 and x = 20 × 0.02 = 0.4.
    // The factor is about 0.670 and `temp` is -0.6, so the first frame reaches 1.5 - 2.1 × 0.670,
    // about 0.092.
    const float factor = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = (20.0f * -1.5f) * 0.02f;
    const float damped = (0.0f + 1.5f) + (-1.5f + temp) * factor;
    // Lerp covers 0.02 / 0.1 = 0.2 of the way, so 0.3 of 1.5. A smoothing time as small as 0.00005
    // acts as no smoothing, and the target is reached at once.
    const Case cases[] = {
        {GlobalGameSettings::SmoothingType::NONE, 0.1f, 1.5f},
        {GlobalGameSettings::SmoothingType::Lerp, 0.1f, 0.3f},
        {GlobalGameSettings::SmoothingType::DampenedLerp, 0.1f, damped},
        {GlobalGameSettings::SmoothingType::DampenedLerp, 0.00005f, 1.5f},
        {GlobalGameSettings::SmoothingType::Lerp, 0.00005f, 1.5f},
    };
    StartLevel();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(engine::EnumToName(c.type)) + " " + std::to_string(c.smoothing));
        settings->smoothingType = c.type;
        settings->timeSmoothing = c.smoothing;
        Stick(0.0f);
        // Lets the speed left by the previous case run down to exactly zero under the new
        // settings, since the expected values hold only for a start from rest.
        Step(200, 0.02);
        ASSERT_EQ(input->currentInputSpeed(), 0.0f);
        Stick(1.0f);
        Step(1, 0.02);
        EXPECT_NEAR(input->currentInputSpeed(), c.afterOneFrame, 1e-5f);
    }
}

TEST_F(InputManagerFrameTest, DampedSmoothingComesToRestAtExactlyZero)
{
    StartLevel();
    settings->smoothingType = GlobalGameSettings::SmoothingType::DampenedLerp;
    Stick(1.0f);
    Step(30, 0.02);
    Stick(0.0f);
    float previous = input->currentInputSpeed();
    // Stops early once the speed is exactly zero. The checks inside demand a steady fall that does
    // not swing past zero into a backward scrub.
    for (int frame = 0; frame < 60 && input->currentInputSpeed() != 0.0f; ++frame)
    {
        Step(1, 0.02);
        EXPECT_LE(input->currentInputSpeed(), previous);
        EXPECT_GE(input->currentInputSpeed(), 0.0f);
        previous = input->currentInputSpeed();
    }
    EXPECT_EQ(input->currentInputSpeed(), 0.0f);
    // The velocity was reset with it: a new push starts from rest, as the first push did.
    Stick(1.0f);
    Step(1, 0.02);
    const float fromRest = input->currentInputSpeed();
    Stick(0.0f);
    Step(60, 0.02);
    Stick(1.0f);
    Step(1, 0.02);
    // Velocity left over from the release would change this first step, so an equal result shows
    // that it was cleared.
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), fromRest);
}

TEST_F(InputManagerFrameTest, TheFastScrubNeedsSpeedHacksOrADevelopmentBuild)
{
    StartLevel();
    settings->HACK_TIME_SPEED = 3.0f;
    Stick(1.0f);
    Button(PadElement::RightShoulder, true);
    Step(1, 0.02);
    // Holding the shoulder button changes nothing while both conditions are off. With either one
    // on, the speed becomes 1.5 × 3 = 4.5.
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 1.5f);
    InputManager::EnableSpeedHacks(true);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 4.5f);
    InputManager::EnableSpeedHacks(false);
    // Speed hacks are switched off again first, so the development build alone has to allow the
    // fast scrub.
    engine::Application::SetIsDebugBuild(true);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(input->currentInputSpeed(), 4.5f);
}

TEST_F(InputManagerFrameTest, TheInactionCallbackFiresAfterEachFullDuration)
{
    StartLevel();
    int calls = 0;
    InputManager::CallFunctionAfterTimeWithNoInput([&calls] { ++calls; }, 180.0f);
    // 360 × 0.5 lands exactly on 180, and the timer has to go past the duration, so the call comes
    // one frame later.
    Step(360, 0.5);  // 180 s: not yet past the duration
    EXPECT_EQ(calls, 0);
    Step(1, 0.5);
    EXPECT_EQ(calls, 1);
    // The count starts again after a call: 359 frames make 179.5 s, and the two that follow make
    // 180.5 s.
    Step(359, 0.5);
    EXPECT_EQ(calls, 1);
    Step(2, 0.5);
    EXPECT_EQ(calls, 2);
    InputManager::ClearInactionTimer();
    Step(800, 0.5);
    EXPECT_EQ(calls, 2);
}

TEST_F(InputManagerFrameTest, InputRestartsTheInactionTimerAndBlocksHoldIt)
{
    StartLevel();
    int calls = 0;
    InputManager::CallFunctionAfterTimeWithNoInput([&calls] { ++calls; }, 1.0f);
    // 0.8 s of the 1 s pass before the stick moves, and another 0.8 s after it. Without the
    // restart the total of 1.6 s would have made the call.
    Step(40, 0.02);
    Stick(0.5f);
    Step(1, 0.02);
    EXPECT_EQ(InputManager::inactionTimer, 0.0f);
    Stick(0.0f);
    Step(40, 0.02);
    input->BlockInput(Reason::FSM);
    const float held = InputManager::inactionTimer;
    EXPECT_EQ(held, 0.0f) << "the first block restarts the timer";
    // Two seconds is twice the duration, so a timer that ran while blocked would fire. The
    // unfocused stretch below is checked the same way.
    Step(100, 0.02);
    EXPECT_EQ(InputManager::inactionTimer, held);
    input->UnblockInput(Reason::FSM);
    input->isFocused(false);
    Step(100, 0.02);
    EXPECT_EQ(InputManager::inactionTimer, held);
    EXPECT_EQ(calls, 0);
}

TEST_F(InputManagerFrameTest, AnInactionCallbackDiesWithItsOwner)
{
    StartLevel();
    engine::GameObject* owner = engine::GameObject::Create("PauseMenu");
    int calls = 0;
    InputManager::CallFunctionAfterTimeWithNoInput([&calls] { ++calls; }, 0.1f, owner);
    engine::Object::Destroy(owner);
    // 0.4 s is well past the 0.1 s duration, yet nothing is called, and the stored callback is
    // gone as well.
    Step(20, 0.02);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(InputManager::inactionCallback);
}
