/*
 * Scrolls an area by hand and reads back the input that ScrollbarHolmInput derives from the
 * movement. The tests call StartScroll first, then change the area and step frames of 0.02 s,
 * because the result reaches MappedInput::magicInput during a frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/ScrollRect.h"
#include "input/ScrollbarHolmInput.h"
#include "tests/input/InputTestLevel.h"

using holms::MappedInput;
using holms::ScrollbarHolmInput;

namespace
{
class ScrollbarHolmInputTest : public inputtest::InputLevelTest
{
protected:
    void StartScroll()
    {
        StartLevel();
        engine::GameObject* object = engine::GameObject::Create("Scroll");
        area = object->AddComponent<engine::ScrollRect>();
        scroll = object->AddComponent<ScrollbarHolmInput>();
        scroll->scrollArea.Reset(area);
        // The area is linked before this first frame, which leaves it at the middle, 0.5, the
        // place the first test measures from.
        Step(1, 0.02);
    }

    engine::ScrollRect* area = nullptr;
    ScrollbarHolmInput* scroll = nullptr;
};
}  // namespace

TEST_F(ScrollbarHolmInputTest, MovingTheAreaScrubsAndAStillAreaSpringsBackToTheMiddle)
{
    StartScroll();
    EXPECT_FLOAT_EQ(area->horizontalNormalizedPosition(), 0.5f);
    area->velocity.x = 3.0f;
    area->horizontalNormalizedPosition(0.54f);
    Step(1, 0.02);
    // The rate is the change since the last frame over the frame time: (0.54 - 0.50) / 0.02 = 2,
    // which magicInput holds at 1. The next move gives (0.535 - 0.54) / 0.02 = -0.25 and passes
    // unchanged.
    EXPECT_NEAR(scroll->funTime.x, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(MappedInput::magicInput, 1.0f);
    EXPECT_FLOAT_EQ(scroll->VALUE, 0.54f);

    area->horizontalNormalizedPosition(0.535f);
    Step(1, 0.02);
    EXPECT_NEAR(MappedInput::magicInput, -0.25f, 1e-4f);

    // Still, but its own scrub of the last frame is still input: it springs back a frame later.
    area->velocity.x = 0.0f;
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(area->horizontalNormalizedPosition(), 0.535f);
    EXPECT_EQ(MappedInput::magicInput, 0.0f);
    Step(1, 0.02);
    EXPECT_FLOAT_EQ(area->horizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(MappedInput::magicInput, 0.0f);
}

TEST_F(ScrollbarHolmInputTest, AStillAreaKeepsItsPlaceWhileOtherInputIsGiven)
{
    StartScroll();
    area->horizontalNormalizedPosition(0.6f);
    Stick(0.5f);
    Step(2, 0.02);
    EXPECT_FLOAT_EQ(area->horizontalNormalizedPosition(), 0.6f);
    EXPECT_EQ(MappedInput::magicInput, 0.0f);  // moved once, then still
}

TEST_F(ScrollbarHolmInputTest, APausedFrameGivesNoInput)
{
    StartScroll();
    area->velocity.x = 3.0f;
    area->horizontalNormalizedPosition(0.7f);
    engine::Time::SetTimeScale(0.0f);
    // With no time passing there is no rate to form, so the input is 0, yet VALUE still moves on
    // to 0.7.
    Step(1, 0.02);
    EXPECT_EQ(MappedInput::magicInput, 0.0f);
    EXPECT_FLOAT_EQ(scroll->VALUE, 0.7f);
}
