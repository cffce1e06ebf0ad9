/*
 * Feeds touches to SingleFingerInputModule and checks which of them reach a handler on the same
 * object. A touch takes two routes that the helpers keep in step: the engine's input state, which
 * tells how many fingers are on the screen, and the pointer events, from which the module keeps
 * its own count and its current finger. The handler turns each call into a short text, so one
 * comparison covers both the calls and their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "input/ISingleFingerHandler.h"
#include "input/SingleFingerInputModule.h"
#include "tests/support/EngineTest.h"

using engine::PointerEventData;
using engine::PointerEvents;
using engine::Vector2;
using holms::SingleFingerInputModule;

namespace
{
class RecordingHandler : public engine::Behaviour, public holms::ISingleFingerHandler
{
public:
    void OnSingleFingerDown(Vector2 position) override
    {
        // Only x is written, as the tests leave y at 0; a drag adds its x delta, so "drag 12 2" is
        // a move of 2 that ended at 12.
        calls.push_back(fmt::format("down {}", position.x));
    }
    void OnSingleFingerUp(Vector2 position) override { calls.push_back(fmt::format("up {}", position.x)); }
    void OnSingleFingerDrag(Vector2 position, Vector2 delta) override
    {
        calls.push_back(fmt::format("drag {} {}", position.x, delta.x));
    }

    std::vector<std::string> calls;
};

class SingleFingerInputModuleTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        object = engine::GameObject::Create("Photo");
        handler = object->AddComponent<RecordingHandler>();
        module = object->AddComponent<SingleFingerInputModule>();
    }

    // The touch must be in the engine's input state, and a frame must have passed, before the
    // pointer event arrives: the module compares its count with the fingers really on the screen.
    void Down(int finger, float x)
    {
        engine::Input::BeginTouch(finger, Vector2(x, 0.0f));
        Step();
        PointerEvents::PointerDown(object, Pointer(finger, x));
    }

    // Here the touch ends before the pointer event and the frame follows, so the next Down starts
    // from an up-to-date screen.
    void Up(int finger, float x)
    {
        engine::Input::EndTouch(finger);
        PointerEvents::PointerUp(object, Pointer(finger, x));
        Step();
    }

    void Drag(int finger, float x, float dx)
    {
        PointerEventData data = Pointer(finger, x);
        data.delta = Vector2(dx, 0.0f);
        PointerEvents::Drag(object, data);
    }

    static PointerEventData Pointer(int finger, float x)
    {
        PointerEventData data;
        data.pointerId = finger;
        data.position = Vector2(x, 0.0f);
        return data;
    }

    engine::GameObject* object = nullptr;
    RecordingHandler* handler = nullptr;
    SingleFingerInputModule* module = nullptr;
};
}  // namespace

TEST_F(SingleFingerInputModuleTest, OnlyTheFirstFingerIsPassedOnAndDragsOnlyWhileItIsAlone)
{
    Down(4, 10.0f);
    Drag(4, 12.0f, 2.0f);
    Down(5, 50.0f);
    Drag(4, 14.0f, 2.0f);  // two fingers down: no drag
    Drag(5, 55.0f, 5.0f);
    // Lifting the second finger is not reported, but it leaves finger 4 alone again, so its next
    // drag passes without a new "down".
    Up(5, 55.0f);
    Drag(4, 16.0f, 2.0f);
    Up(4, 16.0f);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"down 10", "drag 12 2", "drag 16 2", "up 16"}));
    EXPECT_EQ(module->currentSingleFinger(), SingleFingerInputModule::kNoFinger);
    EXPECT_EQ(module->countFingersDown(), 0);
}

TEST_F(SingleFingerInputModuleTest, MissedLiftsAreForgottenWhenALoneFingerComesDown)
{
    Down(1, 10.0f);
    Down(2, 20.0f);
    // Both lifts were lost; one finger on the screen with two counted is stale state.
    engine::Input::EndTouch(1);
    // Ending the touches without a PointerUp leaves the module counting two. When finger 3 lands,
    // the screen holds one finger, so the count restarts at 1 instead of going to 3.
    engine::Input::EndTouch(2);
    Step();
    Down(3, 30.0f);
    EXPECT_EQ(module->currentSingleFinger(), 3);
    EXPECT_EQ(module->countFingersDown(), 1);
    EXPECT_EQ(handler->calls.back(), "down 30");
}

TEST_F(SingleFingerInputModuleTest, ALiftWithoutATouchDownChangesNothing)
{
    // The id equals the module's "no finger" value, so comparing it with the current finger alone
    // would match. The count must not drop below 0 either, or the two touches that follow would
    // not add up to 2.
    PointerEvents::PointerUp(object, Pointer(SingleFingerInputModule::kNoFinger, 0.0f));
    EXPECT_TRUE(handler->calls.empty());
    EXPECT_EQ(module->countFingersDown(), 0);
    Down(1, 10.0f);
    Down(2, 20.0f);
    EXPECT_EQ(module->currentSingleFinger(), 1);
    EXPECT_EQ(module->countFingersDown(), 2);
}

TEST_F(SingleFingerInputModuleTest, DisablingOrPausingForgetsTheFingers)
{
    for (const bool disable : {true, false})
    {
        SCOPED_TRACE(disable);
        Down(1, 10.0f);
        if (disable)
        {
            module->SetEnabled(false);
            module->SetEnabled(true);
        }
        else
        {
            module->OnApplicationPause(true);
        }
        EXPECT_EQ(module->currentSingleFinger(), SingleFingerInputModule::kNoFinger);
        EXPECT_EQ(module->countFingersDown(), 0);
        // The module has already forgotten the finger, so only the engine's touch is ended here;
        // otherwise the second round would begin with it still down.
        engine::Input::EndTouch(1);
        Step();
    }
}
