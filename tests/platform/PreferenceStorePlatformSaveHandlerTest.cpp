/*
 * Covers the save handler that keeps its data in the preference store, together with the UWP and
 * WSA handlers. Load answers the listener within the call, and Save writes through to disk, which
 * is checked by opening a second store on the same folder. Saves that could not be read are put
 * aside under numbered keys without touching the real save. For the UWP handler, the static user
 * events of QuillXBoxLiveManager repeat the load once a first load has named a listener.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/IDataLoadedListener.h"
#include "platform/PlatformSaveHandler_UWP.h"
#include "platform/PlatformSaveHandler_WSA.h"
#include "platform/PreferenceStorePlatformSaveHandler.h"
#include "platform/QuillXBoxLiveManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::PreferenceStorePlatformSaveHandler;

namespace
{
// Keeps the loaded texts in order, so that a repeated load shows as another entry.
struct Listener : holms::IDataLoadedListener
{
    void ClearSaveData() override {}
    void LoadData(const std::string& saveData) override { loads.push_back(saveData); }
    void LoadWithRemoteConflict(const std::string&, const std::string&) override { ++conflicts; }
    std::vector<std::string> loads;
    int conflicts = 0;
};

class SaveHandlerTest : public EngineTest
{
};
}  // namespace

TEST_F(SaveHandlerTest, ThePreferenceCopyIsLoadedAtOnceAndSavedToDisk)
{
    PreferenceStorePlatformSaveHandler handler;
    handler.Init();
    Listener listener;
    handler.Load(&listener);
    // With nothing stored yet the listener is still called, once and with empty text, so a caller
    // waiting for an answer is not left hanging.
    ASSERT_EQ(listener.loads, std::vector<std::string>{""});

    handler.Save("{\"a\":1}");
    EXPECT_EQ(handler.GetLocalSaveData(), "{\"a\":1}");
    // A clean store means that Save has already flushed the change and did not leave it for a
    // later write.
    EXPECT_FALSE(engine::PlayerPrefs::Store().IsDirty());
    // What reached the disk is what a restart reads.
    engine::PreferenceStore reread(prefsFolder);
    EXPECT_EQ(reread.GetString("SaveData"), "{\"a\":1}");

    engine::test::LogCapture capture;
    handler.KeepUnreadableSaveData("broken", false);
    handler.KeepUnreadableSaveData("cloud broken", true);
    engine::PreferenceStore aside(prefsFolder);
    EXPECT_EQ(aside.GetString(PreferenceStorePlatformSaveHandler::UNREADABLE_SAVE_DATA_KEY), "broken");
    EXPECT_EQ(aside.GetString(PreferenceStorePlatformSaveHandler::UNREADABLE_REMOTE_SAVE_DATA_KEY),
              "cloud broken");
    // Putting broken texts aside must leave the real save as it was.
    EXPECT_EQ(aside.GetString("SaveData"), "{\"a\":1}");
}

// The unreadable save was kept under one fixed key, so a second one replaced the first. Each is kept
// under a key of its own, the same text once, and past the most kept the loss is said.
TEST_F(SaveHandlerTest, EveryUnreadableSaveIsKeptUnderAKeyOfItsOwn)
{
    using Handler = PreferenceStorePlatformSaveHandler;
    Handler handler;
    engine::test::LogCapture capture;
    handler.KeepUnreadableSaveData("first broken", false);
    handler.KeepUnreadableSaveData("second broken", false);
    // The same text again, which must be recognised among the kept ones and must not use up a
    // third key.
    handler.KeepUnreadableSaveData("first broken", false);
    handler.KeepUnreadableSaveData("cloud broken", true);
    {
        engine::PreferenceStore stored(prefsFolder);
        // The first text gets the bare key and the second the suffix ".2". Remote texts are
        // counted on their own, so the first of them has no suffix either.
        EXPECT_EQ(stored.GetString("SaveData.unreadable"), "first broken");
        EXPECT_EQ(stored.GetString("SaveData.unreadable.2"), "second broken");
        EXPECT_FALSE(stored.HasKey("SaveData.unreadable.3"));
        EXPECT_EQ(stored.GetString("SaveData.unreadableRemote"), "cloud broken");
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "The unreadable save data was kept under \"SaveData.unreadable.2\""))
        << capture.Describe();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "The unreadable save data is kept under \"SaveData.unreadable\" already"))
        << capture.Describe();

    // Two places are taken already, so counting from 3 up to the limit fills the rest exactly.
    for (int n = 3; n <= Handler::kMaxUnreadableSaves; ++n)
        handler.KeepUnreadableSaveData("broken " + std::to_string(n), false);
    EXPECT_EQ(
        engine::PlayerPrefs::GetString(Handler::UnreadableSaveDataKey(false, Handler::kMaxUnreadableSaves)),
        "broken " + std::to_string(Handler::kMaxUnreadableSaves));
    // Filling the last place is still no error; only the text after it is lost and reported.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << capture.Describe();
    handler.KeepUnreadableSaveData("one too many", false);
    EXPECT_TRUE(capture.ContainsPart(engine::LogLevel::Error, "The unreadable save data could not be kept"))
        << capture.Describe();
}

TEST_F(SaveHandlerTest, TheXboxShellLoadsAgainWhenAPrimaryUserArrives)
{
    using holms::QuillXBoxLiveManager;
    engine::PlayerPrefs::SetString("SaveData", "stored");
    // Declared outside the inner block so that it outlives the handler and can show whether a
    // destroyed handler still reacts.
    Listener listener;
    {
        holms::PlatformSaveHandler_UWP handler;
        handler.Init();
        // Nothing to load for before a first load.
        QuillXBoxLiveManager::OnPrimaryUserSelected.Raise();
        EXPECT_TRUE(listener.loads.empty());
        handler.Load(&listener);
        EXPECT_EQ(listener.loads.size(), 1u);
        QuillXBoxLiveManager::OnPrimaryUserSelected.Raise();
        QuillXBoxLiveManager::OnPrimaryUserReestablished.Raise();
        // One load was asked for, and each of the two user events added another.
        EXPECT_EQ(listener.loads.size(), 3u);
        QuillXBoxLiveManager::OnPrimaryUserSignOut.Raise();
        // Capturing starts after the sign-out event, so the message found below must come from
        // ClearPrimaryUser. Neither step may load again.
        engine::test::LogCapture capture;
        QuillXBoxLiveManager::ClearPrimaryUser();
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Message, "OnPrimaryUserLost"));
        EXPECT_EQ(listener.loads.size(), 3u);
    }
    // A handler that is gone hears nothing more.
    QuillXBoxLiveManager::OnPrimaryUserSelected.Raise();
    EXPECT_EQ(listener.loads.size(), 3u);
    EXPECT_EQ(listener.loads.back(), "stored");

    // The state is static and shared by all instances, so it is set by hand here to show that Load
    // is what ends it.
    holms::PlatformSaveHandler_WSA::LoadingState = holms::PlatformSaveHandler_WSA::LoadState::LOADING;
    holms::PlatformSaveHandler_WSA wsa;
    EXPECT_TRUE(holms::PlatformSaveHandler_WSA::IsLoading());
    wsa.Load(&listener);
    EXPECT_FALSE(holms::PlatformSaveHandler_WSA::IsLoading());
    EXPECT_EQ(wsa.OnLoadedListener, &listener);
    // Three loads came from the block above, and this one arrived within the call.
    EXPECT_EQ(listener.loads.size(), 4u);
}
