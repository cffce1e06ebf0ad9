/*
 * Feeds made-up finger events into the pinch module and checks what a handler on the same object
 * hears. The module tells fingers apart by pointer id and counts those that are down; the second
 * finger starts a pinch, drags report the change in distance, and lifting a pinching finger ends
 * it. After that, a new pinch needs all fingers up first.
 */
#include "ui/share/PinchInputModule.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/EngineTest.h"

using namespace holms;

namespace
{
class PinchRecorder : public engine::Behaviour, public IPinchHandler
{
public:
    void OnPinchStart() override { heard.push_back("start"); }
    void OnPinchEnd() override { heard.push_back("end"); }
    void OnPinchZoom(float delta) override { zooms.push_back(delta); }

    std::vector<std::string> heard;
    std::vector<float> zooms;
};

engine::PointerEventData Finger(int id, float x, float y)
{
    engine::PointerEventData data;
    data.pointerId = id;
    data.position = {x, y};
    return data;
}

void DragFinger(PinchInputModule& pinch, int id, float x, float y)
{
    engine::PointerEventData data = Finger(id, x, y);
    pinch.OnDrag(data);
}

class PinchInputModuleTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Map");
        // The recorder sits on the module's own object, which is how the pinch calls reach it
        // without further wiring.
        recorder = object->AddComponent<PinchRecorder>();
        pinch = object->AddComponent<PinchInputModule>();
    }

    PinchRecorder* recorder = nullptr;
    PinchInputModule* pinch = nullptr;
};

TEST_F(PinchInputModuleTest, TwoFingersPinchAndReportTheirDistanceChange)
{
    pinch->OnPointerDown(Finger(3, 100.0f, 100.0f));
    DragFinger(*pinch, 3, 100.0f, 120.0f);
    EXPECT_TRUE(recorder->zooms.empty()) << "one finger does not pinch";
    pinch->OnPointerDown(Finger(7, 100.0f, 220.0f));
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"start"});
    // The first finger was dragged to y 120 before the second came down at 220, so they start 100
    // apart. Moving to 230 makes it 110, a change of +10, and moving the first to 125 makes it
    // 105, a change of -5.
    DragFinger(*pinch, 7, 100.0f, 230.0f);
    DragFinger(*pinch, 3, 100.0f, 125.0f);
    EXPECT_EQ(recorder->zooms, (std::vector<float>{10.0f, -5.0f}));

    pinch->OnPointerUp(Finger(3, 100.0f, 125.0f));
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"start", "end"}));
    pinch->OnPointerDown(Finger(4, 0.0f, 0.0f));
    EXPECT_EQ(pinch->currentFirstFinger, -1) << "no new first finger while one is still down";
    EXPECT_FALSE(pinch->pinching);
    pinch->OnPointerUp(Finger(7, 0.0f, 0.0f));
    pinch->OnPointerUp(Finger(4, 0.0f, 0.0f));
    EXPECT_EQ(pinch->kountFingersDown, 0);
    pinch->OnPointerDown(Finger(5, 0.0f, 0.0f));
    EXPECT_EQ(pinch->currentFirstFinger, 5) << "all up: the next finger is the first again";
}

TEST_F(PinchInputModuleTest, AStrayReleaseDoesNotBlockLaterPinches)
{
    // A release without a press must leave the count at 0. At -1, the two presses below would only
    // bring it to 1.
    pinch->OnPointerUp(Finger(9, 0.0f, 0.0f));
    EXPECT_EQ(pinch->kountFingersDown, 0);
    pinch->OnPointerDown(Finger(1, 0.0f, 0.0f));
    pinch->OnPointerDown(Finger(2, 0.0f, 50.0f));
    EXPECT_TRUE(pinch->pinching);
}

}  // namespace
