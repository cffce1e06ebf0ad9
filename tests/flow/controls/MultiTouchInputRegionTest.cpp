/*
 * Feeds simulated fingers to a touch region and follows them through its trackers to the summed
 * stick, the touch controller, the scrub axis and the stick graphics. StartRegion has to come
 * first in tests that use the shared region, because it builds the region, its controller and the
 * graphics and runs the frame that starts them. A finger exists twice, as a touch in the engine's
 * input and as pointer events sent to the region; Down and Up keep the two in step, and some tests
 * break that pairing on purpose. The graphics claim fingers through a static list, which is
 * cleared after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/TouchController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "flow/Progression.h"
#include "flow/controls/CustomAnimatedJoystickUI.h"
#include "flow/controls/MultiTouchInputRegion.h"
#include "rendering/materials/MaterialInstanceColourers.h"
#include "tests/input/InputTestLevel.h"
#include "tests/support/LogCapture.h"

using engine::PointerEventData;
using engine::PointerEvents;
using engine::Vector2;
using holms::InputJoystickTracker;
using holms::MultiTouchInputRegion;

namespace
{
// Ties the controller made in StartRegion to the lookup in TouchControls. Both must use the same
// number.
constexpr int kTouchSourceId = 2;

class MultiTouchInputRegionTest : public inputtest::InputLevelTest
{
protected:
    /// The region over the whole (default, 1920 x 1080) screen, started, with that many joystick
    /// graphics below it (the last one inactive).
    void StartRegion(int limit = 1, int graphicCount = 0)
    {
        StartLevel();
        engine::GameObject* object = engine::GameObject::Create("TouchRegion");
        auto* touch = object->AddComponent<engine::TouchController>();
        touch->customControllerSourceId = kTouchSourceId;
        region = object->AddComponent<MultiTouchInputRegion>();
        region->controller.Reset(touch);
        // With a limit of 1 a second finger is ignored. The tests that need two fingers tracked at
        // once pass 0.
        region->LIMIT_TOUCHES = limit;
        // A lone graphic stays active in spite of being the last one. With a count of 3, the third
        // is the inactive one.
        for (int i = 0; i < graphicCount; ++i)
            graphics.push_back(MakeGraphic(object, i + 1 == graphicCount && graphicCount > 1));
        // The region gathers the graphics below it when it starts, so they have to exist before
        // this frame.
        Step(1, 0.01);
    }

    /// A stick graphic whose alpha follows the hold time (fully shown after 1 s) or, when larger, the
    /// time the finger has rested (fully shown after 0.5 s).
    holms::CustomAnimatedJoystickUI* MakeGraphic(engine::GameObject* parent, bool inactive)
    {
        engine::GameObject* object = engine::GameObject::Create("Stick", parent->GetTransform());
        // Kept inactive while the references are filled in and switched on at the end, so that a
        // half-wired graphic does not run.
        object->SetActive(false);
        auto* graphic = object->AddComponent<holms::CustomAnimatedJoystickUI>();
        graphic->multiTouchControl.Reset(region);
        graphic->body.Reset(engine::GameObject::Create("Body", object->GetTransform())
                                ->AddComponent<engine::RectTransform>());
        graphic->handle.Reset(engine::GameObject::Create("Handle", object->GetTransform())
                                  ->AddComponent<engine::RectTransform>());
        graphic->canvasGroup.Reset(object->AddComponent<engine::CanvasGroup>());
        graphic->joystickBase.emplace_back(object->AddComponent<holms::ChildRendererMaterialSettings>());
        graphic->durationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // For a finger that has not moved for 0.25 s, this curve gives 0.5 while the hold curve
        // gives 0.25, and the larger value becomes the alpha.
        graphic->timeSinceLastTouchCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f);
        object->SetActive(!inactive);
        return graphic;
    }

    void TearDown() override
    {
        // The list is static and outlives the level. An id left in it would count as taken, and a
        // graphic in the next test could not claim the finger with that number.
        holms::CustomAnimatedJoystickUI::watchingJoystickIDs.clear();
        inputtest::InputLevelTest::TearDown();
    }

    std::vector<holms::CustomAnimatedJoystickUI*> graphics;

    /// The finger comes down on the screen and on the region.
    void Down(int finger, Vector2 position)
    {
        // The engine must know of the touch before the region hears of it, because the region
        // drops trackers whose finger is no longer down. The frame comes before the pointer event,
        // so a new tracker has not been updated yet when this returns.
        engine::Input::BeginTouch(finger, position);
        Step(1, 0.01);
        PointerEvents::PointerDown(region->GetGameObject(), Pointer(finger, position));
    }

    void Drag(int finger, Vector2 from, Vector2 to)
    {
        // The pointer is at the target while the press position stays at the start, and the
        // stick's value comes from the distance between them. No frame runs here, so two fingers
        // can be moved within the same one.
        PointerEventData data = Pointer(finger, to);
        data.pressPosition = from;
        PointerEvents::BeginDrag(region->GetGameObject(), data);
        PointerEvents::Drag(region->GetGameObject(), data);
    }

    void Up(int finger, Vector2 position)
    {
        // The touch ends in the engine first, then the region is told, and the frame lets the rest
        // of the level see the result.
        engine::Input::EndTouch(finger);
        PointerEvents::PointerUp(region->GetGameObject(), Pointer(finger, position));
        Step(1, 0.01);
    }

    static PointerEventData Pointer(int finger, Vector2 position)
    {
        PointerEventData data;
        data.pointerId = finger;
        data.position = position;
        // A plain pointer has not travelled, so both positions agree. Drag overwrites the press
        // position afterwards.
        data.pressPosition = position;
        return data;
    }

    static engine::Controller* TouchControls()
    {
        // Goes through the input mapping by id, so the tests read the controller that the mapping
        // finds and not a pointer kept by the fixture.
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
    // The second finger is not queued either: it has no tracker at all while the first one is
    // down.
    EXPECT_EQ(region->GetJoystick(2), nullptr);

    Up(1, Vector2(900.0f, 500.0f));
    EXPECT_TRUE(region->Joysticks().empty());
    // The lift freed the single place, and the new tracker takes its down position from this
    // finger, not from the one before.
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
    // Lets the engine's input register the lift. The region still has the old tracker, and at a
    // limit of 1 that would keep finger 2 out unless it is dropped first.
    Step(1, 0.01);
    Down(2, Vector2(300.0f, 500.0f));
    ASSERT_EQ(region->Joysticks().size(), 1u);
    EXPECT_EQ(region->Joysticks()[0].fingerID, 2);
}

TEST_F(MultiTouchInputRegionTest, TheSummedSticksReachTheTouchControlsAndTheScrubAxis)
{
    StartRegion(0);
    Down(1, Vector2(900.0f, 500.0f));
    Down(2, Vector2(1000.0f, 500.0f));
    Drag(1, Vector2(900.0f, 500.0f), Vector2(968.0f, 500.0f));
    // A full stick is 85 pixels here: 68 / 85 = 0.8 and 42.5 / 85 = 0.5. The two fingers add up to
    // 1.6 across, which is cut to 1, and to -0.5 down. Each axis is limited on its own, so the cut
    // in x leaves y as it was.
    Drag(2, Vector2(1000.0f, 500.0f), Vector2(1068.0f, 457.5f));
    EXPECT_FLOAT_EQ(region->GetJoystickAtIndex(0)->GetValue().x, 0.8f);
    // Negative indices count from the end, so -1 is the newest of the two trackers. An index
    // beyond either end, 2 or -3 here, gives null.
    EXPECT_EQ(region->GetJoystickAtIndex(-1)->fingerID, 2);
    EXPECT_EQ(region->GetJoystickAtIndex(2), nullptr);
    EXPECT_EQ(region->GetJoystickAtIndex(-3), nullptr);
    EXPECT_EQ(region->GetJoystickValue(), Vector2(1.0f, -0.5f));

    // The sum is ready as soon as the drags are sent, but it reaches the controller and the scrub
    // axis through an update.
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
    // The pointer is used across many frames. No finger joins or leaves in that time, so the
    // tracker stays in place.
    InputJoystickTracker* tracker = region->GetJoystick(1);
    ASSERT_NE(tracker, nullptr);
    // Down sends its pointer event after its own frame, so these ten frames are the first that the
    // new tracker sees.
    Step(10, 0.01);  // 0.1 s since touch-down
    EXPECT_EQ(tracker->forceValueTarget, 0.0f);
    EXPECT_EQ(tracker->forceValue, 0.0f);
    // Three more frames turn the hold on, which puts the delay between 0.1 s and 0.13 s.
    Step(3, 0.01);  // 0.13 s
    EXPECT_EQ(tracker->forceValueTarget, -1.0f);
    // The target jumps to -1 while the value moves towards it over several frames, so right after
    // the switch it has to lie strictly between 0 and -1.
    const float early = tracker->forceValue;
    EXPECT_LT(early, 0.0f);
    EXPECT_GT(early, -1.0f);
    Step(60, 0.01);
    EXPECT_NEAR(region->GetJoystickValue().x, -1.0f, 1e-3f);
    // The forced value leaves by the same way as a dragged one and moves the same controller axis.
    EXPECT_NEAR(TouchControls()->GetAxis(MultiTouchInputRegion::MappedLeftAxisX), -1.0f, 1e-3f);
}

TEST_F(MultiTouchInputRegionTest, APointerDownOfATrackedFingerRestartsIt)
{
    StartRegion();
    Down(1, Vector2(900.0f, 500.0f));
    Drag(1, Vector2(900.0f, 500.0f), Vector2(1000.0f, 500.0f));
    // Gives the tracker some hold time and a deflection first. Otherwise the zeros checked below
    // would hold without any restart.
    Step(5, 0.01);
    // Sent directly and not through Down, so no frame runs after the restart and the hold time can
    // be compared with exactly 0.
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
    // Set before the step that starts the region, which is why StartRegion is not used here. A
    // rectangle that already has a size is kept.
    offset->myRect = engine::Rect(960.0f, 0.0f, 960.0f, 540.0f);
    Step(1, 0.01);
    // The corner of the rectangle is subtracted: 1000 - 960 = 40 across and 100 - 0 = 100 up.
    EXPECT_EQ(offset->GetLocalPosition(Vector2(1000.0f, 100.0f)), Vector2(40.0f, 100.0f));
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
    PointerEvents::PointerUp(region->GetGameObject(), Pointer(7, Vector2(0.0f, 0.0f)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TouchRegion.OnPointerUp(7) - Not Tracked"))
        << log.Describe();
    // The unknown finger 7 must leave the tracker of finger 1 alone.
    EXPECT_EQ(region->Joysticks().size(), 1u);
    // The trackers go within the call itself, with no frame in between.
    region->SetEnabled(false);
    EXPECT_TRUE(region->Joysticks().empty());
    // A disabled region receives no pointer events.
    EXPECT_EQ(PointerEvents::PointerDown(region->GetGameObject(), Pointer(2, Vector2(5.0f, 5.0f))), 0);
    EXPECT_TRUE(region->Joysticks().empty());
}

// --- The stick graphics --------------------------------------------------------------------------------

TEST_F(MultiTouchInputRegionTest, TheStickGraphicSitsUnderTheFingerAndFadesInWithTheHold)
{
    StartRegion(1, 1);
    holms::CustomAnimatedJoystickUI* graphic = graphics[0];
    ASSERT_EQ(region->animatedJoystickUI.size(), 1u) << "found below the region";
    Step(1, 0.01);
    EXPECT_FALSE(graphic->isTouchDown);
    EXPECT_FLOAT_EQ(graphic->canvasGroup->alpha, 0.0f);

    Down(1, Vector2(900.0f, 500.0f));
    Drag(1, Vector2(900.0f, 500.0f), Vector2(942.5f, 500.0f));
    Step(1, 0.01);
    EXPECT_TRUE(graphic->isTouchDown);
    EXPECT_EQ(graphic->joystickId, 1);
    EXPECT_EQ(graphic->body->anchoredPosition, Vector2(900.0f, 500.0f));
    // The handle is placed relative to the body, so it holds the travel of 942.5 - 900 = 42.5 and
    // not a position on the screen.
    EXPECT_EQ(graphic->handle->anchoredPosition, Vector2(42.5f, 0.0f));
    // 42.5 of 85 pixels is a value of 0.5, and 0.5 + 0.5 / 2 = 0.75, with 0.5 standing for a
    // centred stick.
    EXPECT_FLOAT_EQ(graphic->joystickBase[0]->lerpValue(), 0.75f) << "half a stick to the right";
    const float early = graphic->canvasGroup->alpha;
    EXPECT_GT(early, 0.0f);
    // Moving every frame: only the hold time shows it.
    for (int frame = 0; frame < 30; ++frame)
    {
        // Swinging between 942.5 and 943.5 moves the finger by one pixel each frame, which is
        // enough to keep the stillness timer at zero.
        Drag(1, Vector2(900.0f, 500.0f), Vector2(942.5f + static_cast<float>(frame % 2), 500.0f));
        Step(1, 0.01);
    }
    EXPECT_FLOAT_EQ(graphic->stillnessTimer, 0.0f);
    // The hold curve runs straight from 0 to 1 over one second, so the alpha equals the seconds
    // held.
    EXPECT_NEAR(graphic->canvasGroup->alpha, graphic->touchDuration, 1e-4f);
    EXPECT_GT(graphic->canvasGroup->alpha, early);

    Up(1, Vector2(942.5f, 500.0f));
    Step(1, 0.01);
    EXPECT_FALSE(graphic->isTouchDown);
    EXPECT_EQ(graphic->joystickId, holms::CustomAnimatedJoystickUI::INVALID_JOYSTICK);
    EXPECT_TRUE(holms::CustomAnimatedJoystickUI::watchingJoystickIDs.empty()) << "the finger is released";
    EXPECT_FLOAT_EQ(graphic->canvasGroup->alpha, 0.0f);
    EXPECT_FLOAT_EQ(graphic->touchDuration, 0.0f);
}

TEST_F(MultiTouchInputRegionTest, AFingerRestingStillShowsTheStickSoonerThanTheHoldAlone)
{
    StartRegion(1, 1);
    holms::CustomAnimatedJoystickUI* graphic = graphics[0];
    Down(1, Vector2(900.0f, 500.0f));
    Step(25, 0.01);
    // 0.25 s held, still since the ring filled: the rest curve (0.5 s to full) is ahead of the hold curve.
    EXPECT_GT(graphic->stillnessTimer, 0.15f);
    // Dividing by 0.5 repeats the rest curve. A timer of just over 0.15 s already gives more than
    // 0.3, ahead of the 0.25 or so that the hold curve has reached.
    EXPECT_NEAR(graphic->canvasGroup->alpha, graphic->stillnessTimer / 0.5f, 1e-4f);
    EXPECT_GT(graphic->canvasGroup->alpha, graphic->touchDuration);
    Drag(1, Vector2(900.0f, 500.0f), Vector2(960.0f, 500.0f));
    Step(1, 0.01);
    EXPECT_FLOAT_EQ(graphic->stillnessTimer, 0.0f) << "the finger moved";
}

TEST_F(MultiTouchInputRegionTest, EachStickGraphicClaimsAFingerOfItsOwn)
{
    StartRegion(0, 3);
    ASSERT_EQ(region->animatedJoystickUI.size(), 3u) << "the inactive graphic is found too";
    holms::CustomAnimatedJoystickUI* first = graphics[0];
    holms::CustomAnimatedJoystickUI* second = graphics[1];
    Down(1, Vector2(300.0f, 500.0f));
    // Down runs its frame before the pointer event, so this is the first update in which a graphic
    // can find the new tracker.
    Step(1, 0.01);
    EXPECT_EQ(first->joystickId, 1);
    EXPECT_FALSE(second->isTouchDown) << "the only finger is taken";
    Down(2, Vector2(1500.0f, 500.0f));
    Step(1, 0.01);
    EXPECT_EQ(first->joystickId, 1);
    EXPECT_EQ(second->joystickId, 2);
    EXPECT_EQ(second->body->anchoredPosition, Vector2(1500.0f, 500.0f));
    EXPECT_EQ(graphics[2]->joystickId, holms::CustomAnimatedJoystickUI::INVALID_JOYSTICK) << "inactive";
    // When the first finger lifts, its graphic lets go, and the second one must keep finger 2 and
    // not move up to the freed place.
    Up(1, Vector2(300.0f, 500.0f));
    Step(1, 0.01);
    EXPECT_FALSE(first->isTouchDown);
    EXPECT_EQ(second->joystickId, 2);
}

TEST_F(MultiTouchInputRegionTest, AnIndexedStickGraphicFollowsTheTrackerAtItsIndex)
{
    StartRegion(0, 1);
    holms::CustomAnimatedJoystickUI* graphic = graphics[0];
    graphic->useIndex = true;
    // The last tracker in the list is finger 2, the one at x = 1500. A graphic with an index reads
    // its tracker by place and does not enter the finger in the shared list.
    graphic->joyStickIndex = -1;
    Down(1, Vector2(300.0f, 500.0f));
    Down(2, Vector2(1500.0f, 500.0f));
    Step(1, 0.01);
    EXPECT_EQ(graphic->body->anchoredPosition, Vector2(1500.0f, 500.0f)) << "the newest finger";
    EXPECT_TRUE(holms::CustomAnimatedJoystickUI::watchingJoystickIDs.empty()) << "nothing is claimed";
}

TEST_F(MultiTouchInputRegionTest, TheStickGraphicShowsOnlyWhileThePlayerWantsTouchControls)
{
    // Loaded before the region starts, since the preference changed below belongs to the active
    // player's data.
    holms::Progression::LoadPlayerData();
    StartRegion(1, 1);
    holms::CustomAnimatedJoystickUI* graphic = graphics[0];
    Step(1, 0.01);
    EXPECT_TRUE(graphic->GetGameObject()->GetActiveSelf());
    // The change of the preference reaches the graphic at once: no frame runs before the check.
    holms::Progression::activePlayerData().gamePreferences.TouchUIVisible(false);
    EXPECT_FALSE(graphic->GetGameObject()->GetActiveSelf());
    holms::Progression::activePlayerData().gamePreferences.TouchUIVisible(true);
    EXPECT_TRUE(graphic->GetGameObject()->GetActiveSelf());
}
