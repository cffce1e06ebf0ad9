// The shipped start menu's level strip: opened as the game opens it, its boat sails from the level
// played before to the level asked for last.

#include <gtest/gtest.h>

#include "engine/core/SceneQueries.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/menus/DemoSpreadOnSpline.h"
#include "flow/menus/MenuHolmObject.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "splines/SplineObject.h"
#include "tests/flow/scenes/ShippedFlowFixture.h"
#include "tests/support/LogCapture.h"

namespace
{
// The tests read the strip through its public fields and compare positions as offsets along the
// spline, so the boat and the level entries share one scale.
class StartMenuStripTest : public ShippedFlowTest
{
protected:
    // Opens the start menu and returns its strip.
    holms::DemoSpreadOnSpline* OpenStartMenu()
    {
        // The request only starts the load. The strip can be looked for once RunLoad has brought
        // the menu's scene in.
        holms::GameLoadingScreen::LoadStartScene();
        RunLoad();
        auto strips = engine::FindObjectsOfType<holms::DemoSpreadOnSpline>();
        // A menu without a strip gives null, which both tests assert against before they touch the
        // strip.
        return strips.empty() ? nullptr : strips.front();
    }

    // Passes over empty entries and entries without a level before it compares names, returns the
    // first match, and gives null when no entry carries the name.
    holms::MenuHolmObject* EntryOf(const holms::DemoSpreadOnSpline& strip, const char* level) const
    {
        for (const engine::Ref<holms::MenuHolmObject>& entry : strip.holmList)
            if (entry && entry->holm && entry->holm->holmName == level)
                return entry.Get();
        return nullptr;
    }

    // Reads through the boat's spline object, so the strip must have one.
    static float Boat(const holms::DemoSpreadOnSpline& strip)
    {
        return strip.boatMovement.splineObject->splinePosition().offset();
    }
};
}  // namespace

TEST_F(StartMenuStripTest, AtTheFirstStartTheBoatSailsFromTheStartOfTheStripToTheFirstLevel)
{
    engine::test::LogCapture log;
    holms::DemoSpreadOnSpline* strip = OpenStartMenu();
    ASSERT_NE(strip, nullptr) << "the start menu carries the level strip";
    ASSERT_NE(strip->boatMovement.splineObject.Get(), nullptr);
    ASSERT_EQ(strip->holmList.size(), catalogue->_holms.size()) << "one entry per level of the catalogue";
    const holms::MenuHolmObject* demo = EntryOf(*strip, "Demo");
    ASSERT_NE(demo, nullptr);
    EXPECT_LT(Boat(*strip), 0.5f) << "it starts from the strip's start";
    // 180 frames are three seconds at 60 frames a second, enough for the whole trip. The boat must
    // then rest on the entry's offset itself.
    Step(3 * 60);
    EXPECT_FLOAT_EQ(Boat(*strip), demo->splinePosition().offset()) << "and ends at the first level";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Describe();
}

TEST_F(StartMenuStripTest, AfterALevelTheBoatSailsFromItToTheLevelAskedForLast)
{
    holms::HolmData* demoLevel = catalogue->_holms[0].Get();
    holms::HolmData* shortLevel = catalogue->_holms[1].Get();
    // The start menu is requested while Demo is still open, which makes Demo the level played
    // before. Setting the last request afterwards changes the destination to Short without loading
    // it.
    holms::GameLoadingScreen::LoadIntoHolm(demoLevel);
    RunLoad();
    holms::GameLoadingScreen::SetLastHolmRequested(shortLevel);
    holms::DemoSpreadOnSpline* strip = OpenStartMenu();
    ASSERT_NE(strip, nullptr);
    const float from = EntryOf(*strip, "Demo")->splinePosition().offset();
    const float to = EntryOf(*strip, "Short")->splinePosition().offset();
    ASSERT_LT(from, to);
    EXPECT_NEAR(Boat(*strip), from, 0.05f) << "the boat waits at the level played before";
    // After 90 frames, 1.5 seconds, the boat must be strictly between the two levels. The next 90
    // complete the same three seconds as in the first test.
    Step(90);
    EXPECT_GT(Boat(*strip), from);
    EXPECT_LT(Boat(*strip), to);
    Step(90);
    EXPECT_FLOAT_EQ(Boat(*strip), to);
}
