/*
 * Drives the static Progression state through loading, reloading, a restart and a shutdown. Saves
 * go either to the preference store or to a memory handler installed through
 * SetSaveHandlerFactory, whose log shows what was written. A test that holds back the answer ends
 * the load itself by calling LoadData on the listener kept in `waiting`. Step advances the frames
 * that delayed answers and spaced saves need before their effect can be checked.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "flow/Progression.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"
#include "tests/flow/SaveTestSupport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::PlayerSaveData;
using holms::Progression;

namespace
{
struct Waiter
{
    // The completed level is copied at the moment of the call because the data behind the pointer
    // can change later. A history such as {0, 2010} could not be read back from the pointers.
    void OnReady(PlayerSaveData& data)
    {
        calls.push_back(&data);
        completedSeen.push_back(data.gameProgression.HighestLevelCompleted());
    }
    std::vector<PlayerSaveData*> calls;
    std::vector<int> completedSeen;
};

class ProgressionTest : public EngineTest
{
protected:
    /// The next data made gets a memory handler that answers only when the test says so.
    void UseLateHandler(std::string stored)
    {
        // The factory runs after this function has returned, so it holds its own copy of `stored`.
        // It also writes to the fixture through `this`, which therefore has to outlive it.
        Progression::SetSaveHandlerFactory(
            [this, stored]
            {
                auto handler = std::make_unique<savetest::MemorySaveHandler>(log, stored);
                handler->answerLater = true;
                // Ownership leaves with the return value. `memory` only observes the handler made
                // last and must not be used once that handler's owner is gone.
                memory = handler.get();
                return handler;
            });
    }

    savetest::HandlerLog log;
    savetest::MemorySaveHandler* memory = nullptr;
};
}  // namespace

TEST_F(ProgressionTest, ReadyCallbacksRunAtOnceWhenDataExistsAndAgainWhenLoadingEnds)
{
    Waiter early;
    Progression::AddCallbackWhenSaveDataIsReady(&early, &Waiter::OnReady);
    EXPECT_TRUE(early.calls.empty());
    EXPECT_FALSE(Progression::IsDataLoaded());

    UseLateHandler("{\"gameProgression\":{\"highestLevelCompleted\":2010}}");
    Progression::LoadPlayerData();
    // Data exists as soon as LoadPlayerData has made it, while HasLoaded stays false until the
    // handler answers.
    EXPECT_TRUE(Progression::IsDataLoaded());
    EXPECT_FALSE(Progression::HasLoaded());
    Waiter during;
    Progression::AddCallbackWhenSaveDataIsReady(&during, &Waiter::OnReady);
    EXPECT_EQ(during.completedSeen, (std::vector<int>{0}));

    ASSERT_NE(memory->waiting, nullptr);
    // Answering by hand ends the load: `early` gets its first call, already with 2010, and
    // `during` its second, after the 0 it saw in the default data.
    memory->waiting->LoadData(memory->stored);
    EXPECT_TRUE(Progression::HasLoaded());
    EXPECT_EQ(early.completedSeen, (std::vector<int>{2010}));
    EXPECT_EQ(during.completedSeen, (std::vector<int>{0, 2010}));
    EXPECT_EQ(during.calls.back(), &Progression::activePlayerData());

    Waiter after;
    Progression::AddCallbackWhenSaveDataIsReady(&after, &Waiter::OnReady);
    EXPECT_EQ(after.completedSeen, (std::vector<int>{2010}));

    // Loading again (and making data again) reaches every callback once more, not twice.
    Progression::RemoveCallbackWhenSaveDataIsReady(&during, &Waiter::OnReady);
    Progression::Load();
    memory->waiting->LoadData(memory->stored);
    Progression::LoadPlayerData();
    memory->waiting->LoadData(memory->stored);
    // `early` and `after` had one call each before the two further loads, which makes 3. `during`
    // was removed after its second call and stays at 2.
    EXPECT_EQ(early.calls.size(), 3u);
    EXPECT_EQ(after.calls.size(), 3u);
    EXPECT_EQ(during.calls.size(), 2u);
    // The registrations point at locals of this test, so they have to be withdrawn before those
    // locals go out of scope.
    Progression::RemoveCallbackWhenSaveDataIsReady(&early, &Waiter::OnReady);
    Progression::RemoveCallbackWhenSaveDataIsReady(&after, &Waiter::OnReady);
}

TEST_F(ProgressionTest, TheSaveSurvivesARestartInThePreferenceStore)
{
    // On the phone the cloud copy is asked for too, and answers in a later frame.
    PlayerSaveData& data = Progression::activePlayerData();
    // Asking for activePlayerData was enough to start the load; no LoadPlayerData call is needed
    // first.
    Step(3);
    EXPECT_TRUE(Progression::HasLoaded());
    EXPECT_FALSE(data.HasProgress());
    data.gameProgression.HighestLevelCompleted(3010);
    data.gamePreferences.MusicVolume(0.4f);
    // 150 frames of 1/60 s are 2.5 seconds, longer than the two seconds in which a save may have
    // to wait.
    Step(150, 1.0 / 60.0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(holms::PreferenceStorePlatformSaveHandler::SAVE_DATA_KEY),
              data.GetSaveString());

    // A restart: a fresh world, the store read back from its file.
    ResetWorld();
    // The store has to be open before activePlayerData is asked for, since that starts the load.
    // `data` belongs to the world before the reset and must not be used from here on.
    engine::PlayerPrefs::Open(prefsFolder);
    EXPECT_FALSE(Progression::IsDataLoaded());
    PlayerSaveData& again = Progression::activePlayerData();
    Step(3);
    EXPECT_EQ(again.gameProgression.HighestLevelCompleted(), 3010);
    EXPECT_FLOAT_EQ(again.gamePreferences.MusicVolume(), 0.4f);
}

TEST_F(ProgressionTest, AnUnreadableStoredSaveIsKeptAsideBeforeDefaultsAreWrittenOverIt)
{
    // The text breaks off inside the number and lacks both closing braces, so it cannot be parsed
    // as a document.
    const std::string damaged = "{\"gameProgression\":{\"highestLevelCompleted\":70";
    engine::PlayerPrefs::SetString(holms::PreferenceStorePlatformSaveHandler::SAVE_DATA_KEY, damaged);
    engine::test::LogCapture capture;
    PlayerSaveData& data = Progression::activePlayerData();
    Step(3);
    EXPECT_FALSE(data.HasProgress());
    data.gamePreferences.SoundVolume(0.5f);
    Step(150, 1.0 / 60.0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(holms::PreferenceStorePlatformSaveHandler::SAVE_DATA_KEY),
              data.GetSaveString());
    EXPECT_EQ(
        engine::PlayerPrefs::GetString(holms::PreferenceStorePlatformSaveHandler::UNREADABLE_SAVE_DATA_KEY),
        damaged);
}

TEST_F(ProgressionTest, AChangeWaitingForTheSaveSpacingIsWrittenWhenTheGameShutsDown)
{
    Progression::SetSaveHandlerFactory([this] { return std::make_unique<savetest::MemorySaveHandler>(log); });
    Progression::SavePendingChanges();  // no data yet: nothing to do, nothing fails
    Progression::LoadPlayerData();
    Step(30);  // half a second in: within the first two seconds a save has to wait
    Progression::activePlayerData().gameProgression.LastLevelPlayed(1010);
    EXPECT_TRUE(log.saves.empty());
    EXPECT_TRUE(Progression::activePlayerData().IsSaveTaskRunning());

    Progression::SavePendingChanges();
    // The waiting change is written within the call itself, without a further frame, and the save
    // task ends with it.
    ASSERT_EQ(log.saves.size(), 1u);
    EXPECT_NE(log.saves.back().find("\"lastLevelPlayed\":1010"), std::string::npos);
    EXPECT_FALSE(Progression::activePlayerData().IsSaveTaskRunning());

    Progression::SavePendingChanges();  // nothing waits any more: no second write
    // At 30 frames to half a second this is three seconds, enough for a task left running to show
    // up as a second save.
    Step(180);
    EXPECT_EQ(log.saves.size(), 1u);
}
