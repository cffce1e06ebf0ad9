// The start menu's level strip: the boat sails from the level loaded before to the one asked for last.

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/spline/Spline.h"
#include "flow/menus/DemoSpreadOnSpline.h"
#include "flow/menus/MenuHolmObject.h"
#include "flow/scenes/GameLoadingScreen.h"
#include "splines/SplineObject.h"
#include "tests/flow/scenes/LoadingTestWorld.h"

using namespace holms;

namespace
{
// Gives the tests a 20-unit strip, level markers placed on it and a boat to watch. SetUp lays the
// strip, Entry and Strip hang the objects on it, and the first Step after that lets the menu
// component act on them.
class DemoSpreadOnSplineTest : public LoadingTestWorld
{
protected:
    void SetUp() override
    {
        LoadingTestWorld::SetUp();
        // The strip outlives the test's level loads, as a menu's own scene would.
        engine::GameObject* stripObject = engine::GameObject::Create("Strip");
        engine::Object::DontDestroyOnLoad(stripObject);
        strip = stripObject->AddComponent<engine::Spline>();
        // Two nodes joined linearly make a straight line, so the expected offsets can be worked
        // out by hand.
        strip->interpolationMode = engine::SplineInterpolationMode::Linear;
        strip->CreateNode("Strip_0", engine::Vector3(0.0f));
        strip->CreateNode("Strip_1", engine::Vector3(20.0f, 0.0f, 0.0f));
    }

    // Needs the strip from SetUp, and the offset has to lie on it, between 0 and 20.
    MenuHolmObject* Entry(HolmData* holm, float offset) const
    {
        auto* entry = engine::GameObject::Create(holm->holmName)->AddComponent<MenuHolmObject>();
        entry->holm = engine::Ref<HolmData>(holm);
        entry->SetSplinePosition(SplinePosition(strip, offset));
        return entry;
    }

    // The boat is parked at 19, an offset that no test expects, so an untouched boat cannot pass
    // for one that was moved. With a linear curve and a duration of 1 s, the share of the way
    // sailed equals the seconds since the delay ended.
    DemoSpreadOnSpline* Strip(std::vector<MenuHolmObject*> entries, float delay)
    {
        boat = engine::GameObject::Create("Boat")->AddComponent<SplineObject>();
        boat->SetSplinePosition(SplinePosition(strip, 19.0f));
        auto* spread = engine::GameObject::Create("Menu")->AddComponent<DemoSpreadOnSpline>();
        for (MenuHolmObject* entry : entries)
            spread->holmList.emplace_back(entry);
        spread->boatMovement.splineObject = engine::Ref<SplineObject>(boat);
        spread->boatMovement.movementCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        spread->boatMovement.delay = delay;
        spread->boatMovement.duration = 1.0f;
        return spread;
    }

    float Boat() const { return boat->splinePosition().offset(); }

    engine::Spline* strip = nullptr;
    SplineObject* boat = nullptr;
};
}  // namespace

// A default step is 1/60 s. After 31 frames (0.517 s) the 0.5 s delay has just ended and the boat
// is near 4.13, hence the tolerance of 0.2. After 61 frames it is near 8.13, and after 101 frames
// the 1.5 s are over and it rests at 12.
TEST_F(DemoSpreadOnSplineTest, TheBoatWaitsItsDelayThenSailsFromThePreviousLevelToTheRequestedOne)
{
    GameLoadingScreen::LoadIntoHolm(catalogue->a);
    RunLoad();
    // The second finished load is what turns the first level into the previous one, so both loads
    // must run to their end, in this order.
    GameLoadingScreen::LoadIntoHolm(catalogue->b);
    RunLoad();
    ASSERT_EQ(GameLoadingScreen::previouslyLoadedHolm(), catalogue->a);
    ASSERT_EQ(GameLoadingScreen::lastHolmRequested(), catalogue->b);
    Strip({Entry(catalogue->a, 4.0f), Entry(catalogue->b, 12.0f)}, 0.5f);
    Step();
    EXPECT_FLOAT_EQ(Boat(), 4.0f) << "at the previous level while the delay runs";
    Step(30);
    EXPECT_NEAR(Boat(), 4.0f, 0.2f);
    Step(30);
    EXPECT_NEAR(Boat(), 8.0f, 0.3f) << "half way after half the duration";
    Step(40);
    EXPECT_FLOAT_EQ(Boat(), 12.0f) << "it ends at the requested level";
}

TEST_F(DemoSpreadOnSplineTest, WithoutAPreviousLevelTheBoatSailsFromTheStartOfTheSplineToTheFirstEntry)
{
    // Nothing was loaded: the first entry is the target and the spline's start the origin.
    Strip({Entry(catalogue->c, 10.0f), Entry(catalogue->d, 16.0f)}, 0.0f);
    // With no delay the boat moves in the very first frame: 1/60 of the 10 units to the first
    // entry.
    Step();
    EXPECT_NEAR(Boat(), 10.0f / 60.0f, 1e-3f);
    Step(30);
    EXPECT_NEAR(Boat(), 5.0f, 0.2f);
    Step(40);
    EXPECT_FLOAT_EQ(Boat(), 10.0f);
}

// An entry lands at start plus its list index times spacing: 3 + 0 * 5 = 3 and 3 + 1 * 5 = 8. The
// entries begin at 9 and 1, in reverse order, which shows that list order counts and not where
// they stood. The flag clears itself, so the spreading happens once.
TEST_F(DemoSpreadOnSplineTest, FixSpreadsTheEntriesOnceFromStartBySpacing)
{
    MenuHolmObject* first = Entry(catalogue->a, 9.0f);
    MenuHolmObject* second = Entry(catalogue->b, 1.0f);
    DemoSpreadOnSpline* spread = Strip({first, second}, 0.0f);
    spread->start = 3.0f;
    spread->spacing = 5.0f;
    spread->fix = true;
    Step();
    EXPECT_FALSE(spread->fix);
    EXPECT_FLOAT_EQ(first->splinePosition().offset(), 3.0f);
    EXPECT_FLOAT_EQ(second->splinePosition().offset(), 8.0f);
}
