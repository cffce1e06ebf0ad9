/*
 * Drives a touch region through the pointer events a finger produces and follows the result to the
 * touch controls and the scrub axis. The region keeps one tracker per accepted finger, sums their
 * stick values, and hands the sum to a custom controller found by its source id. Finger state
 * exists twice, in the engine's touch input and in the pointer events, and the helpers feed both
 * so that tests can also let them disagree. Values reach the controller only when a frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/TouchController.h"
#include "engine/ui/PointerEvents.h"
#include "input/MultiTouchInputRegion.h"
#include "tests/input/InputTestLevel.h"
#include "tests/support/LogCapture.h"

using engine::PointerEventData;
using engine::PointerEvents;
using engine::Vector2;
using holms::InputJoystickTracker;
using holms::MultiTouchInputRegion;

namespace
{
constexpr int kTouchSourceId = 2;

class MultiTouchInputRegionTest : public inputtest::InputLevelTest
{
protected:
    /// The region over the whole (default, 1920 x 1080) screen, started.
    void StartRegion(int limit = 1)
    {
        StartLevel();
        engine::GameObject* object = engine::GameObject::Create("TouchRegion");
        auto* touch = object->AddComponent<engine::TouchController>();
        touch->customControllerSourceId = kTouchSourceId;
        region = object->AddComponent<MultiTouchInputRegion>();
        region->controller.Reset(touch);
        region->LIMIT_TOUCHES = limit;
        // One frame lets the region start with its controller and limit already set, before the
        // first touch comes in.
        Step(1, 0.01);
    }

    /// The finger comes down on the screen and on the region.
    void Down(int finger, Vector2 position)
    {
        // The touch has to exist in the engine's input as well as in the event, because a tracker
        // whose finger is no longer touching is dropped when the next one comes down.
        engine::Input::BeginTouch(finger, position);
        Step(1, 0.01);
        PointerEvents::PointerDown(region->GetGameObject(), Pointer(finger, position));
    }

    // Sends the drag events only. The touch held by the engine's input stays where it began, so
    // the stick value in these tests comes from the event positions.
    void Drag(int finger, Vector2 from, Vector2 to)
    {
        PointerEventData data = Pointer(finger, to);
        data.pressPosition = from;
        PointerEvents::BeginDrag(region->GetGameObject(), data);
        PointerEvents::Drag(region->GetGameObject(), data);
    }

    void Up(int finger, Vector2 position)
    {
        // The touch ends before the event is sent, and the closing frame lets the region and the
        // input settle without that finger.
        engine::Input::EndTouch(finger);
        PointerEvents::PointerUp(region->GetGameObject(), Pointer(finger, position));
        Step(1, 0.01);
    }

    static PointerEventData Pointer(int finger, Vector2 position)
    {
        PointerEventData data;
        data.pointerId = finger;
        data.position = position;
        data.pressPosition = position;
        return data;
    }

    // Looks the controller up by the id StartRegion gave to the touch component, so an axis read
    // here has passed through the region and its controller.
    static engine::Controller* TouchControls()
    {
        return engine::InputMapping::FindCustomControllerBySourceId(kTouchSourceId);
    }

    MultiTouchInputRegion* region = nullptr;
};
}  // namespace

TEST_F(MultiTouchInputRegionTest, WithOneTouchASecondFingerIsIgnoredUntilTheFirstLifts)
{
    StartRegion();
    Down(1, Vector2(900.0f, 500.0f));
    Down(2, Vector2(1000.0f, 500.0f));
    ASSERT_EQ(region->Joysticks().size(), 1u);
    EXPECT_EQ(region->Joysticks()[0].fingerID, 1);
    // The second finger gets no tracker at all; it is not queued to take over when the first
    // lifts.
    EXPECT_EQ(region->GetJoystick(2), nullptr);

    Up(1, Vector2(900.0f, 500.0f));
    EXPECT_TRUE(region->Joysticks().empty());
    Down(3, Vector2(700.0f, 400.0f));
    ASSERT_NE(region->GetJoystick(3), nullptr);
    EXPECT_EQ(region->GetJoystick(3)->downPosition, Vector2(700.0f, 400.0f));
}

TEST_F(MultiTouchInputRegionTest, ATrackerOfAFingerThatLiftedUnseenIsDroppedForTheNextTouch)
{
    StartRegion();
    Down(1, Vector2(900.0f, 500.0f));
    // The lift never reached the region.
    engine::Input::EndTouch(1);
    Step(1, 0.01);
    // With a limit of 1 the stale tracker of finger 1 would block this touch, so finding finger 2
    // shows that it was cleared out first.
    Down(2, Vector2(300.0f, 500.0f));
    ASSERT_EQ(region->Joysticks().size(), 1u);
    EXPECT_EQ(region->Joysticks()[0].fingerID, 2);
}

TEST_F(MultiTouchInputRegionTest, TheSummedSticksReachTheTouchControlsAndTheScrubAxis)
{
    StartRegion(0);
    Down(1, Vector2(900.0f, 500.0f));
    Down(2, Vector2(1000.0f, 500.0f));
    // A drag of 68 units gives 0.8, so full deflection lies 85 units from the touch-down point.
    Drag(1, Vector2(900.0f, 500.0f), Vector2(968.0f, 500.0f));
    Drag(2, Vector2(1000.0f, 500.0f), Vector2(1068.0f, 457.5f));
    EXPECT_FLOAT_EQ(region->GetJoystickAtIndex(0)->GetValue().x, 0.8f);
    // Negative indices count from the end: with two trackers -1 is the last one, while -3 and 2
    // fall outside and give null.
    EXPECT_EQ(region->GetJoystickAtIndex(-1)->fingerID, 2);
    EXPECT_EQ(region->GetJoystickAtIndex(2), nullptr);
    EXPECT_EQ(region->GetJoystickAtIndex(-3), nullptr);
    // Both fingers give 0.8 on x, and the sum 1.6 is held to 1. On y only the second finger moved,
    // 42.5 units down, which is -0.5.
    EXPECT_EQ(region->GetJoystickValue(), Vector2(1.0f, -0.5f));

    // The controller and the mapped input pick up the summed value in the next frame, not at the
    // moment of the drag.
    Step(1, 0.01);
    EXPECT_FLOAT_EQ(TouchControls()->GetAxis(MultiTouchInputRegion::MappedLeftAxisX), 1.0f);
    EXPECT_FLOAT_EQ(TouchControls()->GetAxis(MultiTouchInputRegion::MappedLeftAxisY), -0.5f);
    EXPECT_FLOAT_EQ(holms::MappedInput::GetMoveTimeInput(), 1.0f);

    // Ending the drags drops the trackers; the stick is back at rest in the next frame.
    PointerEvents::EndDrag(region->GetGameObject(), Pointer(1, Vector2(968.0f, 500.0f)));
    PointerEvents::EndDrag(region->GetGameObject(), Pointer(2, Vector2(1068.0f, 500.0f)));
    EXPECT_TRUE(region->Joysticks().empty());
    Step(1, 0.01);
    EXPECT_EQ(holms::MappedInput::GetMoveTimeInput(), 0.0f);
}

TEST_F(MultiTouchInputRegionTest, AStillFingerNearTheLeftEdgeScrubsBackAfterTheDelay)
{
    StartRegion();
    Down(1, Vector2(192.0f, 500.0f));  // 10% of the width
    InputJoystickTracker* tracker = region->GetJoystick(1);
    ASSERT_NE(tracker, nullptr);
    // The hold time runs from the pointer down, not from BeginTouch, so the frame stepped inside
    // Down does not count towards it.
    Step(10, 0.01);  // 0.1 s since touch-down
    EXPECT_EQ(tracker->forceValueTarget, 0.0f);
    EXPECT_EQ(tracker->forceValue, 0.0f);
    Step(3, 0.01);  // 0.13 s
    EXPECT_EQ(tracker->forceValueTarget, -1.0f);
    // The target jumps to -1 at once but the applied force eases towards it, so shortly after the
    // delay it lies strictly between 0 and -1.
    const float early = tracker->forceValue;
    EXPECT_LT(early, 0.0f);
    EXPECT_GT(early, -1.0f);
    // Another 0.6 s is enough for the eased force to come within 0.001 of its target.
    Step(60, 0.01);
    EXPECT_NEAR(region->GetJoystickValue().x, -1.0f, 1e-3f);
    EXPECT_NEAR(TouchControls()->GetAxis(MultiTouchInputRegion::MappedLeftAxisX), -1.0f, 1e-3f);
}

TEST_F(MultiTouchInputRegionTest, APointerDownOfATrackedFingerRestartsIt)
{
    StartRegion();
    Down(1, Vector2(900.0f, 500.0f));
    Drag(1, Vector2(900.0f, 500.0f), Vector2(1000.0f, 500.0f));
    Step(5, 0.01);
    // The drag of 100 units and the five frames gave the tracker a value and an age. A repeated
    // pointer down must clear both and reuse the finger's place, even though the limit of 1 is
    // already reached.
    PointerEvents::PointerDown(region->GetGameObject(), Pointer(1, Vector2(400.0f, 300.0f)));
    ASSERT_EQ(region->Joysticks().size(), 1u);
    const InputJoystickTracker& tracker = region->Joysticks()[0];
    EXPECT_EQ(tracker.downPosition, Vector2(400.0f, 300.0f));
    EXPECT_EQ(tracker.GetValue(), Vector2(0.0f, 0.0f));
    EXPECT_EQ(tracker.holdDuration(), 0.0f);
}

TEST_F(MultiTouchInputRegionTest, PositionsAreLocalToTheRegionsRectangle)
{
    StartLevel();
    auto* offset = engine::GameObject::Create("Offset")->AddComponent<MultiTouchInputRegion>();
    offset->myRect = engine::Rect(960.0f, 0.0f, 960.0f, 540.0f);
    Step(1, 0.01);
    // The rectangle's corner is subtracted: 1000 - 960 = 40 on x and 100 - 0 = 100 on y.
    EXPECT_EQ(offset->GetLocalPosition(Vector2(1000.0f, 100.0f)), Vector2(40.0f, 100.0f));
    // The side zones must be measured on the same rectangle as the region, or holds would trigger
    // relative to the wrong edges.
    EXPECT_EQ(offset->sideTouchHold.screenRect, offset->myRect);
    // A region without a size spans the screen.
    auto* full = engine::GameObject::Create("Full")->AddComponent<MultiTouchInputRegion>();
    Step(1, 0.01);
    EXPECT_EQ(full->myRect, engine::Rect(0.0f, 0.0f, 1920.0f, 1080.0f));
}

TEST_F(MultiTouchInputRegionTest, LiftingAnUntrackedFingerWarnsAndDisablingDropsEveryTracker)
{
    StartRegion(0);
    region->GetGameObject()->SetName("TouchRegion");
    Down(1, Vector2(900.0f, 500.0f));
    engine::test::LogCapture log;
    // Finger 7 never came down. Its lift is reported by object name and finger id, and the tracker
    // of finger 1 must survive it.
    PointerEvents::PointerUp(region->GetGameObject(), Pointer(7, Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TouchRegion.OnPointerUp(7) - Not Tracked"))
        << log.Describe();
    EXPECT_EQ(region->Joysticks().size(), 1u);
    region->SetEnabled(false);
    EXPECT_TRUE(region->Joysticks().empty());
    // A disabled region receives no pointer events.
    EXPECT_EQ(PointerEvents::PointerDown(region->GetGameObject(), Pointer(2, Vector2(5.0f, 5.0f))), 0);
    EXPECT_TRUE(region->Joysticks().empty());
}
