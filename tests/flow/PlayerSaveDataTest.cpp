/*
 * Tests how PlayerSaveData loads, merges and writes its JSON document. Make builds one on a memory
 * handler that records inits, saves, their times and texts kept aside in a shared log, so tests
 * can see exactly what was written and when. Saves are spaced by real time, which RunUntil
 * advances in frames of a tenth of a second. Many tests therefore first let two seconds pass, and
 * then tell a save made at once from one that waits.
 */
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/event/Subscription.h"
#include "flow/PlayerSaveData.h"
#include "tests/flow/SaveTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::LogLevel;
using engine::test::LogCapture;
using holms::PlayerSaveData;

namespace
{
// Compared as a whole string, so the order of the keys, the form "1.0" and the lack of spaces are
// all part of what is checked.
constexpr const char* kDefaults =
    "{\"gameProgression\":{\"highestLevelCompleted\":0,\"highestLevelDiscovered\":0,\"lastLevelPlayed\":0},"
    "\"gamePreferences\":{\"musicVolume\":1.0,\"soundVolume\":1.0,\"vibrationEnabled\":true,"
    "\"controllerSoundsEnabled\":true,\"touchUIVisible\":true,\"rumbleDebuggery\":0}}";

class PlayerSaveDataTest : public EngineTest
{
protected:
    // Ownership of the handler moves into the data, so `memory` is a plain pointer that is valid
    // only while that data lives. A further call points it at the newer handler.
    std::unique_ptr<PlayerSaveData> Make(std::string stored = {})
    {
        auto handler = std::make_unique<savetest::MemorySaveHandler>(log, std::move(stored));
        memory = handler.get();
        return std::make_unique<PlayerSaveData>(std::move(handler));
    }

    /// Frames of 0.1 s until the real time reaches `seconds`.
    static void RunUntil(float seconds)
    {
        // Adding up tenths can end slightly below the target, and without the small margin one
        // frame too many would run.
        while (engine::Time::GetRealtimeSinceStartup() < seconds - 1e-4f)
            Step(0.1);
    }

    // Shared by the handlers Make builds, so a second PlayerSaveData made to reread a text reports
    // here as well.
    savetest::HandlerLog log;
    savetest::MemorySaveHandler* memory = nullptr;
};

// The defaults equal a fresh install, so `{}` expects an untouched record and a short list such as
// {0, 0, 2010} states just the fields that differ.
struct Values
{
    int completed = 0;
    int discovered = 0;
    int last = 0;
    float music = 1.0f;
    float sound = 1.0f;
    bool vibration = true;
    bool controllerSounds = true;
    bool touchUI = true;
};

void ExpectValues(PlayerSaveData& data, const Values& v)
{
    EXPECT_EQ(data.gameProgression.highestLevelCompleted, v.completed);
    // Reads the field and not the getter, since the getter lifts the answer to the completed level
    // and would hide a stored 0.
    EXPECT_EQ(data.gameProgression.highestLevelDiscovered, v.discovered);
    EXPECT_EQ(data.gameProgression.LastLevelPlayed(), v.last);
    EXPECT_FLOAT_EQ(data.gamePreferences.MusicVolume(), v.music);
    EXPECT_FLOAT_EQ(data.gamePreferences.SoundVolume(), v.sound);
    EXPECT_EQ(data.gamePreferences.VibrationEnabled(), v.vibration);
    EXPECT_EQ(data.gamePreferences.ControllerSoundsEnabled(), v.controllerSounds);
    EXPECT_EQ(data.gamePreferences.TouchUIVisible(), v.touchUI);
}
}  // namespace

TEST_F(PlayerSaveDataTest, AFreshInstallLoadsTheDefaultsAndReportsTheLoad)
{
    auto data = Make();
    EXPECT_EQ(log.inits, 1);
    int loaded = 0;
    engine::Subscription counting = PlayerSaveData::OnSaveDataLoaded.Subscribe(
        [&](PlayerSaveData& which)
        {
            // The event passes the loaded object itself, not a copy.
            EXPECT_EQ(&which, data.get());
            ++loaded;
        });
    data->Load();
    EXPECT_EQ(loaded, 1);
    ExpectValues(*data, {});
    EXPECT_FALSE(data->HasProgress());
    EXPECT_EQ(data->GetSaveString(), kDefaults);
    // Loading must not write, even when there was nothing stored.
    EXPECT_TRUE(log.saves.empty());
}

TEST_F(PlayerSaveDataTest, TheDocumentRoundTripsEveryValue)
{
    auto data = Make();
    data->gameProgression.HighestLevelCompleted(3020);
    // Playing 4010 also raises the discovered level to 4010, which is why the copy below expects
    // that value twice.
    data->gameProgression.LastLevelPlayed(4010);
    data->gamePreferences.MusicVolume(0.1f);
    data->gamePreferences.SoundVolume(0.35f);
    data->gamePreferences.VibrationEnabled(false);
    data->gamePreferences.TouchUIVisible(false);
    const std::string text = data->GetSaveString();
    EXPECT_EQ(text.find(' '), std::string::npos) << text;

    auto copy = Make(text);
    copy->Load();
    ExpectValues(*copy, {3020, 4010, 4010, 0.1f, 0.35f, false, true, false});
    EXPECT_TRUE(copy->HasProgress());
    // Writing the copy again gives the identical text, so values such as 0.1 and 0.35 do not drift
    // from one save to the next.
    EXPECT_EQ(copy->GetSaveString(), text);
}

TEST_F(PlayerSaveDataTest, DocumentsAreReadFieldByFieldAndBadOnesKeepTheValuesAndTheText)
{
    struct Case
    {
        const char* label;
        std::string text;
        bool unreadable;
        Values expected;
        // A readable document with members that cannot be read is kept aside too.
        bool keptAside = false;
    };
    // Numbers out of range are limited and not rejected: 999999 becomes 9930, -5 becomes 0, a
    // volume of 7 becomes 1 and one of -0.5 becomes 0. The text "NaN" as a volume ends at 1 and is
    // not kept aside, whereas "lots" as a level is. A member that cannot be read does not stop its
    // neighbours, so 1020 is still taken from the same record.
    const Case cases[] = {
        {"empty text", "", false, {}},
        {"not JSON", "save me", true, {}},
        {"cut short", "{\"gameProgression\":{\"highestLevelCompleted\":2010", true, {}},
        {"an array", "[1,2,3]", true, {}},
        {"only some keys", "{\"gameProgression\":{\"lastLevelPlayed\":2010}}", false, {0, 0, 2010}},
        {"unknown keys",
         "{\"future\":{\"x\":1},\"gamePreferences\":{\"soundVolume\":0.5,\"other\":3}}",
         false,
         {0, 0, 0, 1.0f, 0.5f}},
        {"1.0 and 1",
         "{\"gamePreferences\":{\"musicVolume\":1.0,\"soundVolume\":0}}",
         false,
         {0, 0, 0, 1.0f, 0.0f}},
        {"a value of the wrong kind",
         "{\"gameProgression\":{\"highestLevelCompleted\":\"lots\",\"lastLevelPlayed\":1020}}",
         false,
         {0, 0, 1020},
         true},
        {"records of the wrong kind",
         "{\"gameProgression\":[4010],\"gamePreferences\":\"quiet\"}",
         false,
         {},
         true},
        {"ids beyond the last level",
         "{\"gameProgression\":{\"highestLevelCompleted\":999999,\"lastLevelPlayed\":-5}}",
         false,
         {9930, 0, 0}},
        {"volumes out of range",
         "{\"gamePreferences\":{\"musicVolume\":\"NaN\",\"soundVolume\":7}}",
         false,
         {0, 0, 0, 1.0f, 1.0f}},
        {"a negative volume", "{\"gamePreferences\":{\"soundVolume\":-0.5}}", false, {0, 0, 0, 1.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Starts each row with an empty log, so texts kept aside by the previous row are not
        // counted again.
        log = {};
        auto data = Make(c.text);
        int loaded = 0;
        engine::Subscription counting =
            PlayerSaveData::OnSaveDataLoaded.Subscribe([&](PlayerSaveData&) { ++loaded; });
        LogCapture capture;
        data->Load();
        // The load is reported even when the text was unreadable, so listeners are not left
        // waiting.
        EXPECT_EQ(loaded, 1);
        ExpectValues(*data, c.expected);
        EXPECT_EQ(capture.ContainsPart(LogLevel::Error, "Error parsing Json: "), c.unreadable)
            << capture.Describe();
        if (c.unreadable || c.keptAside)
        {
            ASSERT_EQ(log.keptAside.size(), 1u);
            // The text is kept exactly as it was stored, and the flag beside it is false because
            // it is the local one, not a cloud copy.
            EXPECT_EQ(log.keptAside[0].first, c.text);
            EXPECT_FALSE(log.keptAside[0].second);
        }
        else
        {
            EXPECT_TRUE(log.keptAside.empty());
        }
        EXPECT_TRUE(log.saves.empty());
    }
}

TEST_F(PlayerSaveDataTest, ChangesAreSavedAtMostEveryTwoSecondsOfRealTime)
{
    auto data = Make();
    data->Load();

    // Within the first two seconds nothing is written until they have passed.
    data->gamePreferences.MusicVolume(0.5f);
    EXPECT_TRUE(log.saves.empty());
    // The change was made at the very start, so the save waits in a task until two seconds have
    // passed. It is written between the checks at 1.9 and 2.1 seconds.
    EXPECT_TRUE(data->IsSaveTaskRunning());
    RunUntil(1.9f);
    EXPECT_TRUE(log.saves.empty());
    RunUntil(2.1f);
    ASSERT_EQ(log.saves.size(), 1u);
    EXPECT_FALSE(data->IsSaveTaskRunning());

    // Paused game time does not hold a save back.
    engine::Time::SetTimeScale(0.0f);
    // Lets more than two seconds pass since the last save, so the first of the ten changes can go
    // out immediately.
    RunUntil(5.0f);
    // Ten changes within a second: one save at once, one more carrying the rest two seconds later.
    for (int i = 1; i <= 10; ++i)
    {
        data->gameProgression.LastLevelPlayed(1000 + i);
        Step(0.1);
    }
    // The ten frames take one second. The first change was saved at once and the other nine share
    // one save that is still waiting.
    ASSERT_EQ(log.saves.size(), 2u);
    RunUntil(8.0f);
    ASSERT_EQ(log.saves.size(), 3u);
    // Saves happen on frames of 0.1 s, so the gap may be off by about one frame.
    EXPECT_NEAR(log.saveTimes[2] - log.saveTimes[1], 2.0f, 0.11f);
    auto reread = Make(log.saves.back());
    reread->Load();
    // The delayed save holds the value at the time of writing, 1010, and not the 1002 that first
    // asked for it.
    EXPECT_EQ(reread->gameProgression.LastLevelPlayed(), 1010);

    // Writing a value that changes nothing requests nothing.
    RunUntil(12.0f);
    // By now a request would be saved at once, so an unchanged count proves that these repeated
    // values asked for nothing.
    data->gameProgression.HighestLevelCompleted(0);
    data->gameProgression.LastLevelPlayed(1010);
    data->gamePreferences.MusicVolume(0.5f);
    EXPECT_EQ(log.saves.size(), 3u);
    EXPECT_FALSE(data->IsSaveTaskRunning());
}

TEST_F(PlayerSaveDataTest, ChangesWhileTheLoadIsRunningAreMergedIntoWhatLoadsAndNothingIsSavedBefore)
{
    const std::string stored =
        "{\"gameProgression\":{\"highestLevelCompleted\":4010,\"highestLevelDiscovered\":5010,"
        "\"lastLevelPlayed\":4020},\"gamePreferences\":{\"musicVolume\":0.3,\"touchUIVisible\":false}}";
    auto data = Make(stored);
    // The handler holds back its answer, and `waiting` keeps the receiver so the test can deliver
    // the text later.
    memory->answerLater = true;
    data->Load();
    ASSERT_NE(memory->waiting, nullptr);

    // The player moves a slider and finishes an early level before the platform has answered.
    data->gamePreferences.SoundVolume(0.4f);
    data->gameProgression.HighestLevelCompleted(1010);
    RunUntil(3.0f);
    // Neither the pending save nor an explicit one may write yet: the record holds little more
    // than defaults, and saving it would replace the stored progress before it was read.
    data->SavePendingChanges();
    data->Save();
    EXPECT_TRUE(log.saves.empty());
    EXPECT_EQ(memory->stored, stored);

    memory->waiting->LoadData(stored);
    // The stored 4010 beats the 1010 finished meanwhile, the volume the player moved stays at 0.4,
    // and preferences the player did not touch come from the stored text.
    ExpectValues(*data, {4010, 5010, 4020, 0.3f, 0.4f, true, true, false});
    RunUntil(6.0f);
    // The merge result differs from the stored text, so it has to be written once saving is
    // possible again.
    ASSERT_FALSE(log.saves.empty());
    auto reread = Make(log.saves.back());
    reread->Load();
    ExpectValues(*reread, {4010, 5010, 4020, 0.3f, 0.4f, true, true, false});
}

TEST_F(PlayerSaveDataTest, ALoadWithNothingChangedMeanwhileWritesNothing)
{
    auto data = Make("{\"gameProgression\":{\"highestLevelCompleted\":2010}}");
    memory->answerLater = true;
    data->Load();
    RunUntil(3.0f);
    memory->waiting->LoadData(memory->stored);
    RunUntil(6.0f);
    EXPECT_TRUE(log.saves.empty());
    // Shows that saving works after the late answer and that no earlier request was queued: this
    // change produces exactly one save.
    data->gamePreferences.MusicVolume(0.5f);
    EXPECT_EQ(log.saves.size(), 1u);
}

TEST_F(PlayerSaveDataTest, DataGoneWhileASaveWaitsLeavesNothingBehind)
{
    auto data = Make();
    data->gamePreferences.SoundVolume(0.2f);
    ASSERT_TRUE(data->IsSaveTaskRunning());
    // Destroys the data while its save task is waiting. Running past the two seconds would bring
    // out a task that still used the object.
    data.reset();
    RunUntil(3.0f);
    EXPECT_TRUE(log.saves.empty());
}

TEST_F(PlayerSaveDataTest, ACloudCopyMergesByHighestProgressAndKeepsTheLocalPreferences)
{
    struct Case
    {
        const char* label;
        std::string remote;
        Values expected;
        bool remoteUnreadable;
    };
    const std::string local =
        "{\"gameProgression\":{\"highestLevelCompleted\":2010,\"highestLevelDiscovered\":3010,"
        "\"lastLevelPlayed\":2020},\"gamePreferences\":{\"musicVolume\":0.25}}";
    // The higher id wins field by field, so completed can stay at the local 2010 while discovered
    // becomes the cloud's 4010. Preferences remain local even where the cloud has a value the
    // local text lacks, such as vibration. An empty cloud copy is no error, but an unreadable one
    // is reported and kept aside.
    const Case cases[] = {
        {"more progress in the cloud",
         "{\"gameProgression\":{\"highestLevelCompleted\":5010,\"highestLevelDiscovered\":5020,"
         "\"lastLevelPlayed\":"
         "5010},\"gamePreferences\":{\"musicVolume\":0.9,\"vibrationEnabled\":false}}",
         {5010, 5020, 5010, 0.25f},
         false},
        {"less progress in the cloud",
         "{\"gameProgression\":{\"highestLevelCompleted\":1010,\"highestLevelDiscovered\":1010,"
         "\"lastLevelPlayed\":"
         "1010},\"gamePreferences\":{\"touchUIVisible\":false}}",
         {2010, 3010, 2020, 0.25f},
         false},
        {"each id from either side",
         "{\"gameProgression\":{\"highestLevelCompleted\":1020,\"highestLevelDiscovered\":4010}}",
         {2010, 4010, 2020, 0.25f},
         false},
        {"an empty cloud copy", "", {2010, 3010, 2020, 0.25f}, false},
        {"an unreadable cloud copy", "{\"gameProgression\":", {2010, 3010, 2020, 0.25f}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        log = {};
        auto data = Make();
        int loaded = 0;
        engine::Subscription counting =
            PlayerSaveData::OnSaveDataLoaded.Subscribe([&](PlayerSaveData&) { ++loaded; });
        LogCapture capture;
        data->LoadWithRemoteConflict(local, c.remote);
        EXPECT_EQ(loaded, 1);
        ExpectValues(*data, c.expected);
        // Saved at once, whatever the two-second spacing says.
        ASSERT_EQ(log.saves.size(), 1u);
        // What is written is the merged result, not either of the two texts passed in.
        EXPECT_EQ(log.saves[0], data->GetSaveString());
        EXPECT_EQ(capture.ContainsPart(LogLevel::Error, "Error parsing Json: "), c.remoteUnreadable);
        EXPECT_EQ(log.keptAside.size(), c.remoteUnreadable ? 1u : 0u);
        if (c.remoteUnreadable)
        {
            // The flag marks the text kept aside as the cloud's.
            EXPECT_TRUE(log.keptAside[0].second);
        }
    }
}

TEST_F(PlayerSaveDataTest, TheQuickMergeOfTwoTextsKeepsTheLocalTextWhenEitherIsBad)
{
    const std::string local =
        "{\"gameProgression\":{\"highestLevelCompleted\":2010},\"gamePreferences\":{"
        "\"soundVolume\":0.5}}";
    const std::string remote =
        "{\"gameProgression\":{\"highestLevelCompleted\":3010,\"lastLevelPlayed\":3020},"
        "\"gamePreferences\":{\"soundVolume\":1}}";
    {
        auto merged = Make(PlayerSaveData::Merge(local, remote));
        merged->Load();
        // Progress takes the higher ids and the sound volume stays at the local 0.5. Discovered
        // remains 0 beside a last level of 3020, since reading a document does not lift it the way
        // the setter does.
        ExpectValues(*merged, {3010, 0, 3020, 1.0f, 0.5f});
    }
    struct Case
    {
        const char* label;
        std::string local;
        std::string remote;
    };
    // Both texts need both records, or the merge is given up. Two empty texts count as bad here
    // too, although an empty cloud copy is accepted by LoadWithRemoteConflict.
    const Case bad[] = {
        {"unreadable remote", local, "nope"},
        {"remote without preferences", local, "{\"gameProgression\":{}}"},
        {"local without progression", "{\"gamePreferences\":{}}", remote},
        {"both empty", "", ""},
    };
    for (const Case& c : bad)
    {
        SCOPED_TRACE(c.label);
        LogCapture capture;
        // The local text comes back unchanged even when it is the faulty one, as in the third row.
        EXPECT_EQ(PlayerSaveData::Merge(c.local, c.remote), c.local);
        EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                     "Error parsing Json:\nLOCAL:" + c.local + "\nREMOTE:" + c.remote));
    }
}

TEST_F(PlayerSaveDataTest, ClearingGivesQuietDefaultsAndResetClearsOnlyTheProgression)
{
    auto data = Make(
        "{\"gameProgression\":{\"highestLevelCompleted\":4010,\"lastLevelPlayed\":4020},"
        "\"gamePreferences\":{\"musicVolume\":0.3,\"touchUIVisible\":false}}");
    data->Load();
    // Passes the first two seconds, so that the save made by Reset is written at once and can be
    // counted directly.
    RunUntil(2.5f);

    data->Reset();
    // The progression is back at 0 while the music volume and the hidden touch controls survive.
    ExpectValues(*data, {0, 0, 0, 0.3f, 1.0f, true, true, false});
    ASSERT_EQ(log.saves.size(), 1u);

    LogCapture capture;
    data->ClearSaveData();
    EXPECT_TRUE(capture.Contains(LogLevel::Message, "ClearSaveData()"));
    ExpectValues(*data, {});
    RunUntil(6.0f);
    // Clearing sets the defaults in memory without asking for a save, even after the spacing has
    // long passed. The one save counted is still the one from Reset.
    EXPECT_EQ(log.saves.size(), 1u);
    // The fresh records still request saves.
    data->gamePreferences.ControllerSoundsEnabled(false);
    EXPECT_EQ(log.saves.size(), 2u);
}

TEST_F(PlayerSaveDataTest, WithoutAHandlerNothingLoadsAndNothingIsWritten)
{
    // Built without a handler, so Load has nothing to ask and raises no event.
    PlayerSaveData data;
    int loaded = 0;
    engine::Subscription counting =
        PlayerSaveData::OnSaveDataLoaded.Subscribe([&](PlayerSaveData&) { ++loaded; });
    data.Load();
    data.gameProgression.HighestLevelCompleted(1010);
    RunUntil(3.0f);
    EXPECT_EQ(loaded, 0);
    // The change above must not leave a save task running, as there is nowhere to write to.
    EXPECT_FALSE(data.IsSaveTaskRunning());
}
