// The map's gym: three memories along the boat's route (Demo, Short and the final Lantern), each level
// marker with an island that takes taps, the first two with zones that offer their marker while it is
// the selection, a preview of the boat that follows a finger dragged along the route, and a state machine
// that reads the selection's level id and number (once, on entry), the highest unlocked level and the
// selected memory's arrival time (every frame), splits the level number into its memory and its level,
// and the boat's stage time into whole memories. On a save that finished the first level the script taps
// the final memory (nothing), the next memory's island (the boat sails there), an island while the boat
// travels (nothing), the previous memory's island (back), then swipes the route on (to the next memory),
// back (to the previous) and on again, and taps the selected marker's island, which enters its level. On
// a fresh save every level is locked and neither a tap nor a swipe does anything. Played by the game on
// its shipped script, and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"
#include "flow/GameProgression.h"
#include "flow/Progression.h"
#include "flow/map/SelectableInteractiveZone.h"
#include "tests/app/GymPlay.h"
#include "tests/support/SavedProgress.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_Map";

/// The map's selections, arrivals and entries, with their frames.
std::vector<std::pair<int, std::string>> Journey(const test::GymRun& run)
{
    return run.EventsStartingWith({"map selects", "the boat arrives", "map enters", "level loaded"});
}

/// The gym played on a save that finished the first level and discovered the second.
test::GymRun PlayAfterTheFirstLevel()
{
    const engine::test::TempFolder folder("holms-gym-map");
    test::WriteSavedProgress(folder / "data", 1010, 1020, 1010);
    return test::PlayGym(kGym, folder / "data");
}

TEST(GymMap, TapsAndSwipesSailBetweenNeighboursAndATapEntersTheSelectedLevel)
{
    const test::GymRun run = PlayAfterTheFirstLevel();
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "map selects Demo"},  // the last level played
        // Frame 63: the final memory's island; nothing.
        {93, "map selects Short"},  // the next memory's island
        {222, "the boat arrives at Short"},
        // Frame 123: an island tapped while the boat travels; nothing.
        {363, "map selects Demo"},  // the previous memory's island
        {492, "the boat arrives at Demo"},
        // Swipes, released at frames 610, 850 and 1090: the swipe's own easing carries the boat to a
        // second before the memory, which is selected then, and the selection's easing the rest.
        {658, "map selects Short"},
        {677, "the boat arrives at Short"},
        {898, "map selects Demo"},
        {917, "the boat arrives at Demo"},
        {1138, "map selects Short"},
        {1157, "the boat arrives at Short"},
        {1323, "map enters the memory Short at Short"},  // the selected marker's own island
        {1473, "level loaded: Short (Direct)"},
    };
    EXPECT_EQ(Journey(run), expected);
    // The boat sails the route as stage time: the next memory is ten seconds on.
    for (const auto& [frame, time] : {std::pair{222, 10.0f}, std::pair{492, 0.0f}, std::pair{677, 10.0f},
                                      std::pair{917, 0.0f}, std::pair{1157, 10.0f}})
        EXPECT_NEAR(run.StageTimeAt(frame), time, 0.4f) << frame;
}

TEST(GymMap, ADragPreviewsTheBoatAlongTheRouteAgainstTheFingerAndSpringsBackToTheBoat)
{
    // The route runs up the screen along z; the camera looks straight down on it.
    const test::GymRun run = PlayAfterTheFirstLevel();
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const auto ahead = [&](int frame)
    { return run.frames.at(frame).At("BoatPreview").z - run.frames.at(frame).At("Boat").z; };
    EXPECT_NEAR(ahead(590), 0.0f, 1e-3f) << "no finger: the preview is the boat";
    // Pulled down the screen at Demo, the preview runs on ahead of the still boat, past the swipe limit
    // (0.03 of the 35-long route) by the release.
    EXPECT_NEAR(run.StageTimeAt(609), 0.0f, 0.01f);
    EXPECT_GT(ahead(603), 0.0f);
    EXPECT_GT(ahead(609), ahead(603));
    EXPECT_GT(ahead(609), 0.03f * 35.0f);
    // Pushed up the screen at Short, it runs back behind the boat.
    EXPECT_NEAR(run.StageTimeAt(849), 10.0f, 0.01f);
    EXPECT_LT(ahead(849), -0.03f * 35.0f);
    EXPECT_NEAR(ahead(1000), 0.0f, 1e-3f) << "released: back on the boat";
}

TEST(GymMap, OnAFreshSaveNoTapOrSwipeMovesTheBoatOrEntersALevel)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(test::PlayedCleanly(run));
    const std::vector<std::pair<int, std::string>> expected = {{0, "map selects Demo"}};
    EXPECT_EQ(Journey(run), expected) << "even the first level opens only once it is complete";
    EXPECT_EQ(run.StageTimeAt(run.frames.size() - 1), 0.0f);
}

class GymMapInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        // The scene's game state has loaded the save by now; its markers read it when they start.
        GameProgression& progress = Progression::activePlayerData().gameProgression;
        progress.HighestLevelCompleted(1010);
        progress.HighestLevelDiscovered(1020);
        progress.LastLevelPlayed(1010);
        readout = Find<engine::StateMachine>("Map");
        demoZone = Find<SelectableInteractiveZone>("Marker_Demo");
        shortZone = Find<SelectableInteractiveZone>("Marker_Short");
        ASSERT_NE(readout, nullptr);
        ASSERT_NE(demoZone, nullptr);
        ASSERT_NE(shortZone, nullptr);
    }

    int32_t Int(const char* name) const { return readout->FindVariable(name)->intValue; }
    float Float(const char* name) const { return readout->FindVariable(name)->floatValue; }

    engine::StateMachine* readout = nullptr;
    SelectableInteractiveZone* demoZone = nullptr;
    SelectableInteractiveZone* shortZone = nullptr;
};

TEST_F(GymMapInPlay, TheArrivalTimeFollowsTheSelectionWhileTheIdsKeepTheirFirstReading)
{
    // The id readers store once, on entering their state, even when asked every frame; the arrival
    // time is read every frame.
    for (const auto& [frame, arrival] : {std::pair{60, 0.0f}, std::pair{160, 10.0f}, std::pair{420, 0.0f}})
    {
        PlayTo(frame);
        EXPECT_EQ(Float("ArrivalTime"), arrival) << frame;
        EXPECT_EQ(Int("SelectedLevel"), 1010) << frame;
        EXPECT_EQ(Int("SelectedNumber"), 1010) << frame;
        EXPECT_EQ(Int("HighestUnlocked"), 1020) << frame;
        // 1010 is level 10 of memory 1; the wrap counts the thousands taken off, so it is negative.
        EXPECT_EQ(Int("Sequence"), -1) << frame;
        EXPECT_EQ(Int("LevelInSequence"), 10) << frame;
    }
}

TEST_F(GymMapInPlay, TheBoatsStageTimeSplitsIntoWholeMemoriesAndTheRest)
{
    PlayTo(160);  // sailing from Demo (0 s) to Short (10 s)
    const float time = Float("StageTime");
    ASSERT_GT(time, 0.5f);
    ASSERT_LT(time, 9.5f);
    EXPECT_EQ(Int("MemoryStep"), 0);
    EXPECT_FLOAT_EQ(Float("PastMemory"), time);
}

TEST_F(GymMapInPlay, TheZonesOfferTheirMarkerOnlyWhileItIsTheSelectionAndTheBoatIsStill)
{
    PlayTo(60);
    EXPECT_TRUE(demoZone->interactable());
    EXPECT_FALSE(shortZone->interactable());
    PlayTo(160);  // travelling: selection is blocked
    EXPECT_FALSE(demoZone->interactable());
    EXPECT_FALSE(shortZone->interactable());
    PlayTo(300);  // arrived at Short
    EXPECT_FALSE(demoZone->interactable());
    EXPECT_TRUE(shortZone->interactable());
}

}  // namespace
}  // namespace holms
