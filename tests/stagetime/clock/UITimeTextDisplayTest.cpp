/*
 * Shows a clock's time on a Text component, once in the short form and once as plain seconds in
 * brackets. The display looks for the Text on its own object, then writes to it on Update from
 * whichever clock it is set to.
 */
#include "stagetime/clock/UITimeTextDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/stagetime/controllers/StageTimeTestLevel.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class UITimeTextDisplayTest : public EngineTest
{
};

TEST_F(UITimeTextDisplayTest, ShowsTheClocksShortTextAndSecondsFromTheTextOnItsObject)
{
    stagetimetest::StageTimeTestLevel level(false);
    engine::GameObject* label = engine::GameObject::Create("Clock", level.scene);
    auto* text = label->AddComponent<engine::Text>();
    auto* display = label->AddComponent<UITimeTextDisplay>();
    // The display is given no Text by hand; this frame lets it find the one beside it.
    Step();
    EXPECT_EQ(display->text.Get(), text);

    struct Case
    {
        TimeType clock;
        float seconds;
        const char* shown;
    };
    // The seconds in brackets have at least two whole digits and two decimals, so 3.5 becomes
    // 03.50 and -5 becomes -05.00.
    const Case cases[] = {
        {TimeType::StageTime, 75.25f, "01:15.250 (75.25)"},
        {TimeType::StageTime, 5.0f, "00:05 (05.00)"},
        {TimeType::StageTime, -5.0f, "-(00:05) (-05.00)"},
        {TimeType::AltTime_Glitch, 3.5f, "00:03.500 (03.50)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        display->timeType = c.clock;
        StageTimeManager::SetTime(c.clock, c.seconds);
        // Called directly, so the text is refreshed without a frame passing for the rest of the
        // level.
        display->Update();
        EXPECT_EQ(text->GetText(), c.shown);
    }
}

TEST_F(UITimeTextDisplayTest, WithoutATextItDoesNothing)
{
    stagetimetest::StageTimeTestLevel level(false);
    auto* display = engine::GameObject::Create("Clock", level.scene)->AddComponent<UITimeTextDisplay>();
    display->format = "{0}";
    // Frames without a Text must pass quietly and leave the reference empty.
    Step(2);
    EXPECT_FALSE(display->text);
}

}  // namespace
}  // namespace holms
