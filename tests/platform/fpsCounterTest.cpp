/*
 * Checks the frame rate display and the project name list. The first is run at fixed frame lengths
 * and its text and background colour are compared; the second is only constructed and read.
 */
#include "platform/fpsCounter.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "platform/ProjectNameGenerator.h"
#include "tests/support/EngineTest.h"

namespace
{
class FpsCounterTest : public EngineTest
{
protected:
    // The object stays inactive until the label and background are assigned, so the counter does
    // not wake up with empty references.
    holms::fpsCounter* Make()
    {
        engine::GameObject* object = engine::GameObject::Create("Fps");
        object->SetActive(false);
        auto* counter = object->AddComponent<holms::fpsCounter>();
        counter->label.Reset(object->AddComponent<engine::Text>());
        counter->bg.Reset(engine::GameObject::Create("Bg")->AddComponent<engine::Image>());
        object->SetActive(true);
        return counter;
    }
};

TEST_F(FpsCounterTest, TheRateIsShownAndColouredBySpeed)
{
    struct Case
    {
        double frame;
        const char* text;
        engine::Color colour;
    };
    const Case cases[] = {{1.0 / 60.0, "60.0 FPS", engine::Color::White()},
                          {1.0 / 30.0, "30.0 FPS", engine::Color::Green()},
                          {1.0 / 20.0, "20.0 FPS", engine::Color::Red()},
                          {1.0 / 8.0, "8.0 FPS", engine::Color::Black()}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        ResetWorld();
        holms::fpsCounter* counter = Make();
        // Runs a little over one second at each rate. At 8 FPS, 1.2 / 0.125 is 9.6, cut to 9
        // frames or 1.125 seconds.
        Step(static_cast<int>(1.2 / c.frame), c.frame);
        EXPECT_EQ(counter->label->GetText(), c.text);
        EXPECT_EQ(counter->bg->color, c.colour);
    }
}

TEST(ProjectNameGenerator, OneNamePerLetterWithCyclingColours)
{
    holms::ProjectNameGenerator names;
    ASSERT_EQ(names.randomNames.size(), 26u);
    // Entry 0 must start with A and entry 25 with Z.
    for (size_t i = 0; i < names.randomNames.size(); ++i)
    {
        EXPECT_EQ(names.randomNames[i].name[0], static_cast<char>('A' + i));
        EXPECT_EQ(names.randomNames[i].index, 0);
    }
    EXPECT_EQ(names.randomNames[0].colour, engine::Color::Blue());
    EXPECT_EQ(names.randomNames[5].colour, engine::Color::Magenta());
    // The seventh entry has the first colour again.
    EXPECT_EQ(names.randomNames[6].colour, engine::Color::Blue());
}

}  // namespace
