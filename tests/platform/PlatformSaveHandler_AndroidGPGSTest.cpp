/*
 * Runs the Google Play Games save handler against a simulated service, whose fields decide whether
 * sign-in, opening and reading succeed. A load starts with Init and Load, and frames are then
 * stepped until the listener is told either the preference text alone or the local and cloud texts
 * together. A save goes to PlayerPrefs at once and reaches the cloud through an open and a commit
 * that finish in later frames. The static blob conversions are checked by themselves first, since
 * later tests use them to fill and read the simulated cloud. Platform, preferences and request
 * list are shared state, so the fixture seeds the local text before each test.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/Progression.h"
#include "platform/IDataLoadedListener.h"
#include "platform/PlatformSaveHandler_AndroidGPGS.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::PlayGamesPlatform;
using engine::PlayGamesRequest;
using engine::SavedGameRequestStatus;
using holms::PlatformSaveHandler_AndroidGPGS;
using Kind = engine::PlayGamesRequest::Kind;

namespace
{
std::vector<uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> bytes;
    for (int v : values)
        bytes.push_back(static_cast<uint8_t>(v));
    return bytes;
}

// Takes the prefix by value, so the caller's bytes stay as they are while the text and then the
// zero padding are appended to the copy.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::string& text, size_t zeros = 0)
{
    a.insert(a.end(), text.begin(), text.end());
    a.insert(a.end(), zeros, 0);
    return a;
}

// Keeps the two kinds of answer apart, so a test can tell a plain load from a conflict and also
// count how many answers came in total.
struct RecordingListener : holms::IDataLoadedListener
{
    void ClearSaveData() override { ++clears; }
    void LoadData(const std::string& saveData) override { loads.push_back(saveData); }
    void LoadWithRemoteConflict(const std::string& local, const std::string& remote) override
    {
        conflicts.push_back({local, remote});
    }
    int clears = 0;
    std::vector<std::string> loads;
    std::vector<std::vector<std::string>> conflicts;
};

const std::string kLocal = "{\"gameProgression\":{\"highestLevelCompleted\":2010}}";
const std::string kRemote = "{\"gameProgression\":{\"highestLevelCompleted\":4010}}";

class AndroidSaveHandlerTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::PlayerPrefs::SetString("SaveData", kLocal);
    }

    static int Count(Kind kind)
    {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const PlayGamesRequest& request : PlayGamesPlatform::Requests())
            n += request.kind == kind;
        return n;
    }
};
}  // namespace

TEST(PlatformSaveHandler_AndroidGPGS, TheBlobIsAVariableLengthPrefixAndTheText)
{
    const std::string hundred(100, 'a');
    const std::string twoHundred(200, 'b');
    const std::string big(20000, 'c');
    // The prefix holds seven bits of the length per byte, lowest bits first, and the high bit says
    // that another byte follows. 100 is below 128 and so fits in one byte.
    EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::StringToByteArray(hundred), Concat(Bytes({100}), hundred));
    // 200 leaves 72 in its low seven bits, which with the high bit set is 0xC8; the remaining 200
    // >> 7 is 1.
    EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::StringToByteArray(twoHundred),
              Concat(Bytes({0xC8, 0x01}), twoHundred));
    // 20000 needs three bytes: low bits 0x20 give 0xA0, then 156 leaves 28 and gives 0x9C, then 1
    // is left.
    EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::StringToByteArray(big),
              Concat(Bytes({0xA0, 0x9C, 0x01}), big));
    // Empty text becomes no bytes at all, not a single zero length. Reading accepts both forms as
    // empty text.
    EXPECT_TRUE(PlatformSaveHandler_AndroidGPGS::StringToByteArray("").empty());
    // The last text holds a two-byte UTF-8 character, so a length counted in characters instead of
    // bytes would not survive the round trip.
    for (const std::string& text :
         {std::string(), hundred, twoHundred, big, std::string("{\"n\":\"\xC3\xA9\"}")})
        EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::ByteArrayToString(
                      PlatformSaveHandler_AndroidGPGS::StringToByteArray(text)),
                  text);
}

TEST(PlatformSaveHandler_AndroidGPGS, BlobsAreReadSafely)
{
    struct Case
    {
        const char* label;
        std::vector<uint8_t> blob;
        // No value means the blob was refused, which is a different result from a blob that holds
        // empty text.
        std::optional<std::string> text;
    };
    // The six-byte prefix would decode to 1 and match the single "a" after it, so it is refused
    // for its size alone. The huge length is 0xFFFFFFFF, which would be -1 in a signed 32-bit
    // integer. In the last row 0xC3 opens a two-byte character, but 0x28 cannot continue one.
    const Case cases[] = {
        {"empty", {}, std::string()},
        {"zero padding after the text", Concat(Bytes({3}), "abc", 40), std::string("abc")},
        {"a zero length with padding", Bytes({0, 0, 0}), std::string()},
        {"a length beyond the blob", Concat(Bytes({10}), "abc"), std::nullopt},
        {"a length that never ends", Bytes({0x80, 0x80}), std::nullopt},
        {"more than five length bytes", Concat(Bytes({0x81, 0x80, 0x80, 0x80, 0x80, 0x00}), "a"),
         std::nullopt},
        {"a huge length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), std::nullopt},
        {"text that is not UTF-8", Concat(Bytes({2}), "\xC3\x28"), std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::ByteArrayToString(c.blob), c.text);
    }
}

// Each row breaks the load at one stage, from missing services to a damaged blob, and the last two
// rows succeed. Whatever the stage, the listener must hear exactly one answer.
TEST_F(AndroidSaveHandlerTest, EveryCloudFailureEndsInThePreferenceCopyOnce)
{
    struct Case
    {
        const char* label;
        bool installed;
        bool signIn;
        SavedGameRequestStatus open;
        SavedGameRequestStatus read;
        std::optional<std::vector<uint8_t>> cloud;
        bool conflict;
    };
    // The damaged blob announces 0x7F, or 127, bytes but carries two. A missing cloud copy is no
    // failure: it takes the conflict path with an empty remote text.
    const Case cases[] = {
        {"no services", false, true, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
         std::nullopt, false},
        {"sign-in refused", true, false, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
         std::nullopt, false},
        {"open timed out", true, true, SavedGameRequestStatus::TimeoutError, SavedGameRequestStatus::Success,
         std::nullopt, false},
        {"read failed", true, true, SavedGameRequestStatus::Success, SavedGameRequestStatus::InternalError,
         std::nullopt, false},
        {"damaged blob", true, true, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
         Bytes({0x7F, 1, 2}), false},
        {"no cloud copy yet", true, true, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
         std::nullopt, true},
        {"a cloud copy", true, true, SavedGameRequestStatus::Success, SavedGameRequestStatus::Success,
         PlatformSaveHandler_AndroidGPGS::StringToByteArray(kRemote), true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The service settings and the saved games are static, so what one row sets must not reach
        // the next. The stored preferences outlive this reset.
        ResetWorld();
        engine::PlayGamesService& service = PlayGamesPlatform::Service();
        service.installed = c.installed;
        service.signInSucceeds = c.signIn;
        service.openStatus = c.open;
        service.readStatus = c.read;
        // Without an entry the service has no saved game under this name, which is how the "no
        // cloud copy yet" row comes about.
        if (c.cloud)
            service.savedGames["SaveData"] = *c.cloud;
        engine::test::LogCapture capture;
        PlatformSaveHandler_AndroidGPGS handler;
        handler.Init();
        // The error must appear when the services are missing and must be absent otherwise, so
        // both directions are checked by one comparison.
        EXPECT_EQ(capture.ContainsPart(engine::LogLevel::Error, "Failed to Find Google Play Game Services"),
                  !c.installed);
        RecordingListener listener;
        handler.Load(&listener);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Message, "PlatformSaveHandler.LOAD()"));
        // The stored text changes before the cloud answers: the answer carries the text of that moment.
        engine::PlayerPrefs::SetString("SaveData", kLocal + " ");
        Step(5);
        // Adding both kinds catches a fallback that is followed by a late cloud answer, which
        // would give 2.
        const size_t answers = listener.loads.size() + listener.conflicts.size();
        EXPECT_EQ(answers, 1u) << capture.Describe();
        if (c.conflict)
        {
            ASSERT_EQ(listener.conflicts.size(), 1u);
            EXPECT_EQ(listener.conflicts[0][0], kLocal + " ");
            EXPECT_EQ(listener.conflicts[0][1], c.cloud ? kRemote : std::string());
            EXPECT_TRUE(capture.ContainsPart(engine::LogLevel::Message, "Loaded Remote Save Data: "));
        }
        else if (!listener.loads.empty())
        {
            // Without services the answer is given inside Load, before the text was changed above.
            // In the other failing rows it comes in a later frame and so carries the extra space.
            EXPECT_EQ(listener.loads[0], c.installed ? kLocal + " " : kLocal);
            EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
        }
        // SetUp runs once for the whole loop, so the next row needs the original text put back
        // here.
        engine::PlayerPrefs::SetString("SaveData", kLocal);
    }
}

TEST_F(AndroidSaveHandlerTest, LoadingOpensTheSavedGameAsAskedAndAnswersInALaterFrame)
{
    PlatformSaveHandler_AndroidGPGS handler;
    handler.Init();
    EXPECT_TRUE(PlayGamesPlatform::GetConfiguration().savedGamesEnabled);
    EXPECT_FALSE(PlayGamesPlatform::IsDebugLogEnabled());
    RecordingListener listener;
    handler.Load(&listener);
    // Load itself must not call the listener here, because the open request is answered only when
    // frames run.
    EXPECT_TRUE(listener.loads.empty() && listener.conflicts.empty());
    Step(3);
    ASSERT_EQ(listener.conflicts.size(), 1u);
    ASSERT_EQ(Count(Kind::Open), 1);
    for (const PlayGamesRequest& request : PlayGamesPlatform::Requests())
    {
        if (request.kind != Kind::Open)
            continue;
        EXPECT_EQ(request.name, "SaveData");
        EXPECT_EQ(request.source, engine::DataSource::ReadCacheOrNetwork);
        EXPECT_EQ(request.strategy, engine::ConflictResolutionStrategy::UseLongestPlaytime);
    }
}

TEST_F(AndroidSaveHandlerTest, SavingWritesThePreferenceCopyAtOnceAndTheCloudWhenItCan)
{
    PlatformSaveHandler_AndroidGPGS handler;
    handler.Init();
    RecordingListener listener;
    handler.Load(&listener);
    Step(3);
    // The saves below depend on this state: a successful load leaves its saved game open, and the
    // handler keeps it for the next commit.
    ASSERT_TRUE(handler.ActiveOpenedSaveGame() && handler.ActiveOpenedSaveGame()->isOpen);

    // Still open from loading: committed without opening again.
    handler.Save("first");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveData"), "first");
    EXPECT_EQ(Count(Kind::Open), 1);
    ASSERT_EQ(Count(Kind::Commit), 1);
    // Read straight after the save, while the commit is still the newest request.
    const PlayGamesRequest& commit = PlayGamesPlatform::Requests().back();
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the text. The next check requires something to follow it.
    EXPECT_EQ(commit.description.rfind("Saved game at ", 0), 0u) << commit.description;
    EXPECT_GT(commit.description.size(), std::string("Saved game at ").size());
    Step();
    EXPECT_EQ(PlayGamesPlatform::Service().savedGames["SaveData"],
              PlatformSaveHandler_AndroidGPGS::StringToByteArray("first"));

    // The commit closed the saved game: the next save opens it again first.
    handler.Save("second");
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveData"), "second");
    // Still one, because the new commit has to wait until the open it depends on has been
    // answered.
    EXPECT_EQ(Count(Kind::Commit), 1);
    Step(2);
    EXPECT_EQ(Count(Kind::Open), 2);
    EXPECT_EQ(Count(Kind::Commit), 2);
    EXPECT_EQ(PlayGamesPlatform::Service().savedGames["SaveData"],
              PlatformSaveHandler_AndroidGPGS::StringToByteArray("second"));

    // When it cannot be opened the cloud copy waits; the preference copy is written all the same.
    PlayGamesPlatform::Service().openStatus = SavedGameRequestStatus::TimeoutError;
    handler.Save("third");
    Step(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveData"), "third");
    // The count stays at two because the failed open is not followed by a commit.
    EXPECT_EQ(Count(Kind::Commit), 2);
}

// The handler is destroyed while its open request is still pending. The listener outlives it, so
// an answer that slipped through would be recorded instead of touching a dead object.
TEST_F(AndroidSaveHandlerTest, AnswersAfterTheHandlerIsGoneAreDropped)
{
    RecordingListener listener;
    {
        PlatformSaveHandler_AndroidGPGS handler;
        handler.Init();
        handler.Load(&listener);
    }
    Step(4);
    EXPECT_TRUE(listener.loads.empty());
    EXPECT_TRUE(listener.conflicts.empty());
}

TEST_F(AndroidSaveHandlerTest, ACloudCopyWithMoreProgressEndsUpInBothCopies)
{
    // Set before the load, since the platform decides which save handler the progression works
    // with.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The cloud copy is ahead in levels, 6010 against 2010, but has a different music volume. The
    // merge must take the progress from the cloud and keep the local volume of 0.8.
    PlayGamesPlatform::Service().savedGames["SaveData"] = PlatformSaveHandler_AndroidGPGS::StringToByteArray(
        "{\"gameProgression\":{\"highestLevelCompleted\":6010,\"lastLevelPlayed\":6020},"
        "\"gamePreferences\":{\"musicVolume\":0.1}}");
    engine::PlayerPrefs::SetString("SaveData",
                                   "{\"gameProgression\":{\"highestLevelCompleted\":2010},"
                                   "\"gamePreferences\":{\"musicVolume\":0.8}}");
    holms::Progression::LoadPlayerData();
    // The cloud answer is still pending, so the player data must not count as loaded yet.
    EXPECT_FALSE(holms::Progression::HasLoaded());
    Step(5);
    ASSERT_TRUE(holms::Progression::HasLoaded());
    holms::PlayerSaveData& data = holms::Progression::activePlayerData();
    EXPECT_EQ(data.gameProgression.HighestLevelCompleted(), 6010);
    EXPECT_EQ(data.gameProgression.LastLevelPlayed(), 6020);
    EXPECT_FLOAT_EQ(data.gamePreferences.MusicVolume(), 0.8f);
    // The preferences and the cloud must both hold the merged text, not just the side that was
    // behind.
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveData"), data.GetSaveString());
    EXPECT_EQ(PlatformSaveHandler_AndroidGPGS::ByteArrayToString(
                  PlayGamesPlatform::Service().savedGames["SaveData"]),
              data.GetSaveString());
}
