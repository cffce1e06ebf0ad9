/*
 * Checks the progress and preference records as plain objects, without a test world. The tests
 * write fields or call setters, count OnDataChanged through a subscription, and compare the count
 * with the values that really moved.
 */
#include <gtest/gtest.h>

#include "engine/event/Subscription.h"
#include "flow/GamePreferences.h"
#include "flow/GameProgression.h"
#include "flow/levels/HolmID.h"

using holms::GameProgression;
using holms::HolmID;

TEST(GameProgression, SettersOnlyMoveForwardAndRaiseOneChangeEach)
{
    enum class Which
    {
        Completed,
        Discovered,
        Last,
    };
    struct Case
    {
        const char* label;
        Which which;
        int value;
        int completed;
        int discovered;
        int last;
        // Counts notifications, not changed fields: playing level 5010 lifts both the last level
        // and the discovered level (from 3010), yet raises one change. A setter call that alters
        // nothing raises none.
        int changes;
    };
    // From completed 2010, discovered 3010, last 2020.
    const Case cases[] = {
        {"completed higher", Which::Completed, 3020, 3020, 3010, 2020, 1},
        {"completed lower", Which::Completed, 1010, 2010, 3010, 2020, 0},
        {"completed equal", Which::Completed, 2010, 2010, 3010, 2020, 0},
        {"discovered higher", Which::Discovered, 4010, 2010, 4010, 2020, 1},
        {"discovered lower", Which::Discovered, 2030, 2010, 3010, 2020, 0},
        {"last above discovered", Which::Last, 5010, 2010, 5010, 5010, 1},
        {"last lower", Which::Last, 1010, 2010, 3010, 1010, 1},
        {"last the same", Which::Last, 2020, 2010, 3010, 2020, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        GameProgression progression;
        // The fields are assigned directly and before the subscription exists, so the count covers
        // the setter under test and not this preparation.
        progression.highestLevelCompleted = 2010;
        progression.highestLevelDiscovered = 3010;
        progression.lastLevelPlayed = 2020;
        int changes = 0;
        engine::Subscription counting = progression.OnDataChanged.Subscribe([&] { ++changes; });
        if (c.which == Which::Completed)
            progression.HighestLevelCompleted(c.value);
        else if (c.which == Which::Discovered)
            progression.HighestLevelDiscovered(c.value);
        else
            progression.LastLevelPlayed(c.value);
        EXPECT_EQ(progression.highestLevelCompleted, c.completed);
        EXPECT_EQ(progression.highestLevelDiscovered, c.discovered);
        EXPECT_EQ(progression.lastLevelPlayed, c.last);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(GameProgression, DiscoveredNeverReadsBelowCompletedAndUnlockedIsTheNextLevel)
{
    GameProgression progression;
    EXPECT_EQ(progression.HighestLevelUnlocked(), HolmID::S01G1_MovingIn_LanternIsland);
    progression.highestLevelCompleted = static_cast<int>(HolmID::S01G1_MovingIn_LanternIsland);
    // With discovered at 0 and completed at 1010, the getter answers 1010: it lifts the result to
    // the completed level instead of returning the raw field.
    progression.highestLevelDiscovered = 0;
    EXPECT_EQ(progression.HighestLevelDiscovered(), 1010);
    EXPECT_EQ(progression.HighestLevelUnlocked(), HolmID::S01G2_MovingIn_FrontDoor);
    // After the final level there is no next one, so the unlocked level stays at the final level.
    progression.highestLevelCompleted = static_cast<int>(HolmID::FINAL_LEVEL);
    EXPECT_EQ(progression.HighestLevelUnlocked(), HolmID::FINAL_LEVEL);
}

TEST(GamePreferences, OnlyADifferentValueIsAChange)
{
    holms::GamePreferences preferences;
    int changes = 0;
    engine::Subscription counting = preferences.OnDataChanged.Subscribe([&] { ++changes; });
    // Both values equal the defaults of a new record, so neither call may count.
    preferences.MusicVolume(1.0f);
    preferences.TouchUIVisible(true);
    EXPECT_EQ(changes, 0);
    // A difference of one millionth still counts, so the comparison has no tolerance that would
    // swallow it. Together with the four calls below that makes five changes.
    preferences.MusicVolume(0.999999f);
    preferences.VibrationEnabled(false);
    preferences.ControllerSoundsEnabled(false);
    preferences.SoundVolume(0.0f);
    preferences.TouchUIVisible(false);
    EXPECT_EQ(changes, 5);
}
