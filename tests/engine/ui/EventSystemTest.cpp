/*
 * Drives a small UI with simulated touch, mouse and keyboard input and checks which objects hear
 * about it. A test sets device state through Input and calls Step() to run a frame, then compares
 * recorded events or the click count. Touch tests build on a panel that records pointer events and
 * has its graphic on a child object, so a hit has to travel up the hierarchy to be recorded. The
 * remaining tests work on the event system, its module and the selection, partly by direct calls
 * without a frame.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputMapping.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchController.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace
{
class EventSystemTest : public EngineTest
{
protected:
    // Called by the tests that need it and not from a shared SetUp: the test of
    // EventSystem::current() creates its own event systems, and one already enabled here would
    // stay current in their place.
    void MakeUi()
    {
        GameObject* object = GameObject::Create("EventSystem");
        system = object->AddComponent<EventSystem>();
        module = object->AddComponent<StandaloneInputModule>();
        button = GameObject::Create("Button")->AddComponent<Button>();
        button->onClick.Add(button, [this] { ++clicks; });
    }

    EventSystem* system = nullptr;
    StandaloneInputModule* module = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
/// Writes down every pointer event its object gets, with the finger and the position.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IScrollHandler
{
public:
    void OnPointerDown(const PointerEventData& e) override { Note("down", e, e.position); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e, e.position); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e, e.position); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e, e.position); }
    // The event is mutable here because a handler gives up a drag by clearing pointerDrag. The
    // note is written first, so the drag that lets go is still recorded.
    void OnDrag(PointerEventData& e) override
    {
        Note("drag", e, e.delta);
        if (letGo)
            e.pointerDrag = nullptr;
    }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e, e.position); }
    void OnScroll(const PointerEventData& e) override { Note("scroll", e, e.scrollDelta); }

    std::vector<std::string> events;
    /// Lets each drag go as it arrives.
    bool letGo = false;

private:
    // Builds one line such as "drag 3 14,0": the event, the pointer id, then x and y. The casts
    // cut fractions off toward zero, so tests should use whole pixels.
    void Note(const char* what, const PointerEventData& e, Vector2 value)
    {
        events.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                         std::to_string(static_cast<int>(value.x)) + "," +
                         std::to_string(static_cast<int>(value.y)));
    }
};

/// A UI area of 200 x 100 pixels around (300, 200): a plain image under a recorder's object.
class TouchPointerTest : public EventSystemTest
{
protected:
    void SetUp() override
    {
        // The recorder sits on the panel and the image on its child, at x 200 to 400 and y 150 to
        // 250. A touch at (250, 180) hits the child and is recorded by the parent.
        EventSystemTest::SetUp();
        MakeUi();
        GameObject* panel = GameObject::Create("Panel");
        recorder = panel->AddComponent<PointerRecorder>();
        GameObject* area = GameObject::Create("Area", panel->GetTransform());
        area->AddComponent<Image>();
        area->AddComponent<RectTransform>()->sizeDelta = {200.0f, 100.0f};
        area->GetTransform()->SetPosition({300.0f, 200.0f, 0.0f});
        Step();
    }

    /// A finger down at the path's first point and moved through the others, a frame for each; it stays
    /// down.
    static void Slide(int finger, std::initializer_list<Vector2> path)
    {
        // The path needs at least one point, as its first is read without a check. Three points
        // take three frames: one for the down and one for each of the two moves.
        Input::BeginTouch(finger, *path.begin());
        Step();
        for (auto at = path.begin() + 1; at != path.end(); ++at)
        {
            Input::MoveTouch(finger, *at);
            Step();
        }
    }

    PointerRecorder* recorder = nullptr;
};
}  // namespace

TEST_F(TouchPointerTest, AFingerThatMovesPastTheThresholdDragsTheUIItCameDownOn)
{
    Input::BeginTouch(3, {250.0f, 180.0f});
    Step();
    // Six pixels from the press start no drag, while the 20 pixels reached at x 270 do. The begin
    // and the first drag then arrive in the same frame.
    Input::MoveTouch(3, {256.0f, 180.0f});
    Step();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down 3 250,180"})) << "under the drag threshold";
    // The delta counts from the previous frame's position and not from the press: 270 - 256 = 14.
    // The next move gives 500 - 270 = 230 and 400 - 180 = 220.
    Input::MoveTouch(3, {270.0f, 180.0f});
    Step();
    Input::MoveTouch(3, {500.0f, 400.0f});
    Step();
    // A frame in which the finger rests must add no drag. Likewise the second frame after the lift
    // must not repeat the up or the end.
    Step();
    Input::EndTouch(3);
    Step();
    Step();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"down 3 250,180", "begin 3 270,180", "drag 3 14,0",
                                                          "drag 3 230,220", "up 3 500,400", "end 3 500,400"}))
        << "a drag stays with its object off the area, and a finger that dragged clicks nothing";
}

TEST_F(TouchPointerTest, AHandlerThatLetsTheDragGoHearsNoMoreOfThatFinger)
{
    // With the button above the panel, a lift over the area would press it if the finger had not
    // dragged. That gives the click count at the end its meaning.
    recorder->GetGameObject()->GetTransform()->SetParent(button->GetTransform());
    recorder->letGo = true;
    // The drag to x 270 is recorded and clears its target, so the move to (290, 190) and the end
    // of the drag reach nobody. The up still arrives, because it belongs to the press and not to
    // the drag.
    Slide(3, {{250.0f, 180.0f}, {270.0f, 180.0f}, {290.0f, 190.0f}});
    Input::EndTouch(3);
    Step();
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"down 3 250,180", "begin 3 270,180", "drag 3 20,0", "up 3 290,190"}));
    EXPECT_EQ(clicks, 0) << "the finger dragged: its lift over the button presses nothing";

    // The next finger drags again.
    recorder->letGo = false;
    Slide(4, {{250.0f, 180.0f}, {270.0f, 180.0f}, {280.0f, 180.0f}});
    // The delta is 280 - 270 = 10. Finger 3's surrender of its drag has left nothing behind that
    // blocks finger 4.
    EXPECT_EQ(recorder->events.back(), "drag 4 10,0");
}

TEST_F(TouchPointerTest, AFingerDragsASliderUnderIt)
{
    auto* slider = recorder->GetGameObject()->AddComponent<Slider>();
    // Four points make three moves, at 20, 30 and 40 pixels from the press, so each one is past
    // the threshold and counts as a drag. The press and the lift add nothing to the count.
    Slide(2, {{250.0f, 180.0f}, {270.0f, 180.0f}, {280.0f, 180.0f}, {290.0f, 180.0f}});
    Input::EndTouch(2);
    Step();
    EXPECT_EQ(slider->GetDragCount(), 3);
}

TEST_F(TouchPointerTest, ATapClicksAndPressesTheButtonAboveTheHit)
{
    // The chain upward from the graphic is now area, panel, button. The recorder takes the pointer
    // events, and the button further up must still get its click.
    recorder->GetGameObject()->GetTransform()->SetParent(button->GetTransform());
    Input::BeginTouch(0, {310.0f, 210.0f});
    Step();
    Input::EndTouch(0);
    Step();
    EXPECT_EQ(recorder->events,
              (std::vector<std::string>{"down 0 310,210", "up 0 310,210", "click 0 310,210"}));
    EXPECT_EQ(clicks, 1);

    // Outside every graphic a finger reaches nobody.
    Input::BeginTouch(1, {900.0f, 900.0f});
    Step();
    // The target is settled by the press. A finger that landed on nothing and slides onto the area
    // gives it no down, drag, up or click.
    Input::MoveTouch(1, {300.0f, 200.0f});
    Step();
    Input::EndTouch(1);
    Step();
    EXPECT_EQ(recorder->events.size(), 3u);
    EXPECT_EQ(clicks, 1);
}

// The package's on-screen button holds its custom controller's button while a finger is on it.
TEST_F(TouchPointerTest, AnOnScreenButtonHoldsItsControllersButtonWhileTouched)
{
    GameObject* object = GameObject::Create("PauseButton");
    object->AddComponent<Image>();
    object->AddComponent<RectTransform>()->sizeDelta = {100.0f, 100.0f};
    object->GetTransform()->SetPosition({1000.0f, 900.0f, 0.0f});
    auto* control = object->AddComponent<Button>();
    auto* touch = object->AddComponent<TouchController>();
    touch->customControllerSourceId = 2;
    auto* pause = object->AddComponent<TouchButton>();
    pause->touchController.Reset(touch);
    pause->buttonId = 3;
    Controller* custom = InputMapping::FindCustomControllerBySourceId(2);
    // The pointer is dereferenced below, so a missing controller has to stop the test here.
    ASSERT_NE(custom, nullptr);
    Step();

    // The image covers x 950 to 1050 and y 850 to 950, far from the recorder's area, so the touch
    // meets just the pause button.
    Input::BeginTouch(0, {1010.0f, 890.0f});
    Step();
    EXPECT_TRUE(pause->IsPressed());
    // The press shows on the touch button after one frame; the controller's button is read after a
    // second one. The release below gets two frames as well.
    Step();
    EXPECT_TRUE(custom->GetButton(3));
    Input::EndTouch(0);
    Step();
    Step();
    EXPECT_FALSE(custom->GetButton(3));

    control->SetInteractable(false);
    Input::BeginTouch(1, {1010.0f, 890.0f});
    Step();
    EXPECT_FALSE(pause->IsPressed()) << "a button that is not interactable takes no finger";
    Input::EndTouch(1);
    Step();

    control->SetInteractable(true);
    Input::BeginTouch(2, {1010.0f, 890.0f});
    Step();
    // Without a confirmed press, the last check would also pass for a button that was never held.
    // The finger stays down to the end, so the release can come only from the disabling.
    ASSERT_TRUE(pause->IsPressed());
    pause->SetEnabled(false);
    Step();
    EXPECT_FALSE(custom->GetButton(3)) << "let go when switched off under the finger";
}

TEST_F(TouchPointerTest, TheWheelScrollsTheUIUnderThePointer)
{
    Input::SetMousePosition({380.0f, 240.0f});
    Input::ScrollMouse({0.0f, 3.0f});
    Step();
    // The second frame checks that one turn of the wheel is delivered once. In the result, -1 is
    // the mouse's pointer id and 0,3 the scroll amount.
    Step();
    // No graphic lies at (10, 10), so this turn of the wheel is recorded by nobody.
    Input::SetMousePosition({10.0f, 10.0f});
    Input::ScrollMouse({0.0f, 1.0f});
    Step();
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"scroll -1 0,3"}));
}

TEST_F(EventSystemTest, TheFirstEnabledIsCurrentUntilItIsDisabled)
{
    auto* first = GameObject::Create("A")->AddComponent<EventSystem>();
    auto* second = GameObject::Create("B")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), first);
    // Disabling the current system leaves none: the second one is enabled but is not promoted. It
    // takes the free place only when it is enabled anew.
    first->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    second->SetEnabled(false);
    second->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), second);
    Object::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(EventSystemTest, TheSelectionReadsNoneOnceItsObjectIsGone)
{
    MakeUi();
    system->SetSelectedGameObject(button->GetGameObject());
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), button->GetGameObject());
    // The selection must read as null after the destruction and not as a pointer to the dead
    // object. The frame in between gives the destruction time to take effect.
    Object::Destroy(button->GetGameObject());
    Step();
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, TheCurrentModuleIsTheFirstActiveOne)
{
    MakeUi();
    EXPECT_EQ(system->GetCurrentInputModule(), module);
    module->SetEnabled(false);
    EXPECT_EQ(system->GetCurrentInputModule(), nullptr);
    // ActivateModule() alone makes the switched-off module current again, without a
    // SetEnabled(true).
    module->ActivateModule();
    EXPECT_EQ(system->GetCurrentInputModule(), module);
}

TEST_F(EventSystemTest, ASubmitKeyPressesTheSelectedButton)
{
    MakeUi();
    Step();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 0) << "nothing selected";
    // The key has to go up and a frame has to pass, because a key that stays down does not submit
    // again, as the end of the test shows.
    Input::ReleaseKey(KeyCode::Return);
    system->SetSelectedGameObject(button->GetGameObject());
    Step();
    Input::PressKey(KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(clicks, 1) << "held is not pressed again";
}

TEST_F(EventSystemTest, ACancelKeyGoesToTheSelectedObject)
{
    MakeUi();
    system->SetSelectedGameObject(button->GetGameObject());
    GameObject* cancelled = nullptr;
    // The cancel event is a static member of the module class, so the subscription needs no module
    // instance. It passes on the selected object.
    auto subscription =
        StandaloneInputModule::onCancel.Subscribe([&](GameObject* target) { cancelled = target; });
    Step();
    Input::PressKey(KeyCode::Escape);
    Step();
    EXPECT_EQ(cancelled, button->GetGameObject());
}

TEST_F(EventSystemTest, AButtonRefusesWhenNotInteractableOrInactive)
{
    MakeUi();
    // Press() returns whether the click went through. This first call is the one that succeeds, so
    // the count ends at 1.
    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    button->GetGameObject()->SetActive(false);
    EXPECT_FALSE(button->Press());
    // A click without a target is refused with false.
    EXPECT_FALSE(module->DeliverClick(nullptr, StandaloneInputModule::PointerKind::Mouse));
    EXPECT_EQ(clicks, 1);
}

namespace
{
// One list for all recorders, so the order of calls across objects can be compared. It outlives a
// test, and a test that uses it must clear it first.
std::vector<std::string> told;

/// Records the selection hooks as "<object> <hook>".
class Recorder : public Selectable
{
public:
    void OnSelect() override { told.push_back(GetGameObject()->GetName() + " select"); }
    void OnDeselect() override { told.push_back(GetGameObject()->GetName() + " deselect"); }
    void OnSubmit() override { told.push_back(GetGameObject()->GetName() + " submit"); }
};
}  // namespace

TEST_F(EventSystemTest, SelectablesHearTheSelectionMoveAndTheSubmitsThatReachThem)
{
    MakeUi();
    told.clear();
    auto* first = GameObject::Create("First")->AddComponent<Recorder>();
    auto* second = GameObject::Create("Second")->AddComponent<Recorder>();
    system->SetSelectedGameObject(first->GetGameObject());
    // Selecting the object that is already selected calls no hook. On a real move the old object
    // hears its deselect before the new one hears its select.
    system->SetSelectedGameObject(first->GetGameObject());
    system->SetSelectedGameObject(second->GetGameObject());
    module->SendSubmit();
    system->SetSelectedGameObject(nullptr);
    EXPECT_EQ(told, (std::vector<std::string>{"First select", "First deselect", "Second select",
                                              "Second submit", "Second deselect"}));

    // Explicit navigation goes to the named neighbour; the stand-in works out no other kind.
    first->navigation.mode = Navigation::Mode::Explicit;
    first->navigation.selectOnDown.Reset(second);
    EXPECT_EQ(first->FindSelectableOnDown(), second);
    EXPECT_EQ(first->FindSelectableOnUp(), nullptr);
    // The neighbour below is still set, but it counts only in Explicit mode.
    first->navigation.mode = Navigation::Mode::Automatic;
    EXPECT_EQ(first->FindSelectableOnDown(), nullptr);
}
