/*
 * Checks how the input module turns presses and releases of fingers and the mouse into pointer
 * events and button clicks. The fixture builds an event system with its module and two buttons,
 * then runs one frame. Pointer events go to a file-level list and clicks to a fixture member, so a
 * test can tell a button that was touched from one that was clicked. Input is set first and takes
 * effect in the next Step().
 */
#include "engine/ui/StandaloneInputModule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

namespace
{
std::vector<std::string> received;

/// Writes down the pointer events its object gets: "<object> down|up|click <pointer id>".
class PointerLog : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler
{
public:
    void OnPointerDown(const PointerEventData& data) override { Note("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Note("up", data); }
    void OnPointerClick(const PointerEventData& data) override { Note("click", data); }

private:
    void Note(const char* what, const PointerEventData& data)
    {
        received.push_back(GetName() + " " + what + " " + std::to_string(data.pointerId));
    }
};

/// Two buttons 100 x 100 on the screen, "Left" centred at (200, 300) and "Right" at (600, 300). The
/// right one's touch area is a child graphic, as the map's navigation buttons have.
class StandaloneInputModuleTest : public EngineTest
{
protected:
    // Each button reaches 50 pixels from its centre, so the left one covers x 150 to 250 and y 250
    // to 350. The third point lies on neither.
    static constexpr Vector2 kLeft{200.0f, 300.0f};
    static constexpr Vector2 kRight{600.0f, 300.0f};
    static constexpr Vector2 kNothing{400.0f, 600.0f};

    void SetUp() override
    {
        EngineTest::SetUp();
        received.clear();
        GameObject* system = GameObject::Create("EventSystem");
        system->AddComponent<engine::EventSystem>();
        module = system->AddComponent<engine::StandaloneInputModule>();
        left = MakeButton("Left", kLeft, false);
        right = MakeButton("Right", kRight, true);
        Step();
    }

    // With childArea the rectangle, the image and the log go on a child, which stays at the
    // button's position. Events are then logged as "RightArea", while the click has to climb to
    // the button on the parent.
    engine::Button* MakeButton(const char* name, Vector2 at, bool childArea)
    {
        GameObject* object = GameObject::Create(name);
        object->GetTransform()->SetPosition(Vector3(at.x, at.y, 0.0f));
        auto* button = object->AddComponent<engine::Button>();
        // The lambda keeps the bare name pointer, so the text must outlive the button, as the
        // literals passed in SetUp do.
        button->onClick.Add(button, [this, name] { clicks.push_back(name); });
        GameObject* area =
            childArea ? GameObject::Create(std::string(name) + "Area", object->GetTransform()) : object;
        area->AddComponent<engine::RectTransform>()->sizeDelta = Vector2(100.0f, 100.0f);
        area->AddComponent<engine::Image>();
        area->AddComponent<PointerLog>();
        return button;
    }

    /// Finger 0 comes down at the point in one frame and lifts in the next.
    static void TapWithFinger(Vector2 at)
    {
        Input::BeginTouch(0, at);
        Step();
        Input::EndTouch(0);
        Step();
    }

    std::vector<std::string> clicks;
    engine::StandaloneInputModule* module = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
};
}  // namespace

TEST_F(StandaloneInputModuleTest, AFingerThatLiftsOverTheButtonItPressedClicksItOnce)
{
    Input::BeginTouch(3, kLeft);
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Left down 3"})) << "the down comes as the finger lands";
    // Ten frames of holding must not repeat the down. The move then ends at (230, 270), still
    // inside the left button, so the lift counts as a click.
    Step(10);
    Input::MoveTouch(3, kLeft + Vector2(30.0f, -30.0f));
    Step();
    EXPECT_TRUE(clicks.empty()) << "held, not yet released";
    Input::EndTouch(3);
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"Left down 3", "Left up 3", "Left click 3"}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"})) << "the mouse the finger drives adds no click";
    // Idle frames after the lift must not bring a late second click.
    Step(5);
    EXPECT_EQ(clicks.size(), 1u);

    // The touch area under a button clicks the button.
    TapWithFinger(kRight);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

// Only a release over the control that took the press clicks; the up always goes to the pressed one.
TEST_F(StandaloneInputModuleTest, APointerThatLetsGoAwayFromWhatItPressedClicksNothing)
{
    struct Case
    {
        const char* what;
        Vector2 press;
        Vector2 release;
        bool cancel;
        std::vector<std::string> events;
    };
    // The cancelled case presses and ends on the same button, so the cancel alone accounts for the
    // missing click. In the last case the press hit nothing, so even the up has no receiver.
    const std::vector<Case> cases = {
        {"dragged off to empty screen", kLeft, kNothing, false, {"Left down 0", "Left up 0"}},
        {"dragged onto the other button", kLeft, kRight, false, {"Left down 0", "Left up 0"}},
        {"cancelled by the device", kLeft, kLeft, true, {"Left down 0", "Left up 0"}},
        {"pressed on empty screen and dragged onto a button", kNothing, kRight, false, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The events are compared afresh in each round. The clicks are not cleared, since no round
        // may add one.
        received.clear();
        Input::BeginTouch(0, c.press);
        Step();
        Input::MoveTouch(0, c.release);
        Step();
        c.cancel ? Input::CancelTouch(0) : Input::EndTouch(0);
        Step();
        Step();
        EXPECT_EQ(received, c.events);
        EXPECT_TRUE(clicks.empty());
    }
}

TEST_F(StandaloneInputModuleTest, TheMouseClicksWhatItPressedAndReleasedOver)
{
    Input::SetMousePosition(kRight);
    Step();
    Input::SetMouseButton(0, true);
    Step();
    EXPECT_EQ(received, (std::vector<std::string>{"RightArea down -1"}));
    Input::SetMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));

    // Pressed over the left button, let go over the right one.
    Input::SetMousePosition(kLeft);
    // Position and button change before the same frame, so the press has to be taken at the new
    // position. The release below does the same: it happens over the right button, but the up goes
    // to the left one.
    Input::SetMouseButton(0, true);
    Step();
    Input::SetMousePosition(kRight);
    Input::SetMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
    EXPECT_EQ(received.back(), "Left up -1");

    // Other mouse buttons are not the pointer's.
    Input::SetMouseButton(1, true);
    // The mouse still rests on the right button, so a click by mouse button 1 would show up as a
    // second entry.
    Step();
    Input::SetMouseButton(1, false);
    Step();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(StandaloneInputModuleTest, TwoFingersPressAndReleaseTheirOwnButtons)
{
    Input::BeginTouch(0, kLeft);
    Step();
    Input::BeginTouch(1, kRight);
    Step();
    // Finger 0 lifts while finger 1 is still down: its click must come at once and must not
    // release the right button.
    Input::EndTouch(0);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
    Input::EndTouch(1);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(StandaloneInputModuleTest, ButtonsThatCannotBePressedTakeNoClick)
{
    left->SetInteractable(false);
    TapWithFinger(kLeft);
    EXPECT_TRUE(clicks.empty());

    // A module that is switched off reads no pointer.
    module->SetEnabled(false);
    // The right button is still interactable, so only the disabled module can be what stops this
    // click.
    TapWithFinger(kRight);
    EXPECT_TRUE(clicks.empty());
}
