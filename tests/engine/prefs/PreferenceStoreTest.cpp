#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

TEST(PreferenceStore, ValuesSurviveARestart)
{
    TempFolder folder;
    LogCapture log;
    {
        PreferenceStore store(folder.Path());
        store.SetString("SaveData", "{\"level\": 3}");
        store.SetInt("AndroidQualityIndex", -1);
        store.SetInt("lowest", std::numeric_limits<int32_t>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("negativeZero", -0.0f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("nan", std::nanf(""));
        store.SetFloat("infinite", -std::numeric_limits<float>::infinity());
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("SaveData"), "{\"level\": 3}");
    EXPECT_EQ(store.GetInt("AndroidQualityIndex", 5), -1);
    EXPECT_EQ(store.GetInt("lowest"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("volume")), std::bit_cast<uint32_t>(0.1f));
    EXPECT_TRUE(std::signbit(store.GetFloat("negativeZero", 1.0f)));
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("infinite"), -std::numeric_limits<float>::infinity());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_FALSE(fs::exists(store.GetTemporaryFilePath()));
}

TEST(PreferenceStore, EachKeyKeepsTheTypeOfItsLastSet)
{
    TempFolder folder;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_FALSE(store.HasKey("missing"));

    store.SetInt("k", 3);
    EXPECT_EQ(store.GetFloat("k", 9.0f), 9.0f);  // an int is not read as a float
    EXPECT_EQ(store.GetString("k", "text"), "text");
    EXPECT_EQ(store.GetInt("k"), 3);
    store.SetFloat("k", 1.5f);
    EXPECT_EQ(store.GetInt("k", -4), -4);
    EXPECT_EQ(store.GetFloat("k"), 1.5f);
    store.SetString("k", "");
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetString("k", "default"), "");
}

TEST(PreferenceStore, DeletionsAreSavedToo)
{
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("b");
        EXPECT_FALSE(store.HasKey("b"));
        ASSERT_TRUE(store.Save());
    }
    {
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_FALSE(store.HasKey("b"));
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("a"));
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("c"));
}

TEST(PreferenceStore, OddKeysAndTextsRoundTrip)
{
    using namespace std::string_literals;
    const std::string odd[] = {
        ""s,
        " "s,
        "a/b"s,
        "../../etc/passwd"s,
        "C:\\prefs"s,
        "nul\0inside"s,
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87"s,  // Cyrillic, valid UTF-8
        "\xFF\xFE broken"s,                   // not UTF-8 at all
        "\xC0\xAF"s,                          // an overlong slash
        "\"quoted\" {braces} [x]"s,
        "prefs.json"s,
        "line\nbreak\ttab\r"s,
        std::string(10000, 'k'),
    };
    TempFolder folder;
    LogCapture log;
    {
        PreferenceStore store(folder.Path());
        int n = 0;
        for (const std::string& key : odd)
        {
            store.SetString(key, key + "=value");
            store.SetInt("int:" + key, n++);
        }
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(folder.Path());
    int n = 0;
    for (const std::string& key : odd)
    {
        SCOPED_TRACE(testing::Message() << "key of " << key.size() << " bytes");
        EXPECT_EQ(store.GetString(key, "missing"), key + "=value");
        EXPECT_EQ(store.GetInt("int:" + key, -1), n++);
    }
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    // Keys are data, never paths: the folder holds the store's file and nothing else.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
    {
        EXPECT_EQ(entry.path().filename(), PreferenceStore::kFileName);
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(PreferenceStore, UnusableFileIsMovedAsideAndReported)
{
    struct Case
    {
        const char* what;
        std::string contents;
    };
    const Case cases[] = {
        {"not JSON", "{\"version\": 1, \"entries\": [ {\"key\""},
        {"not a store", "[1, 2, 3]"},
        {"no entries", "{\"version\": 1}"},
        {"unknown version", "{\"version\": 7, \"entries\": []}"},
        {"empty", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder.Path() / PreferenceStore::kFileName;
        WriteFile(file, c.contents);
        LogCapture log;
        PreferenceStore store(folder.Path());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
        EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "was unusable")) << log.Describe();
        EXPECT_FALSE(fs::exists(file));
        const fs::path aside = folder.Path() / "prefs.json.corrupt-1";
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), c.contents);
        EXPECT_FALSE(store.HasKey("anything"));

        // The store works on, and a second bad file does not replace the first one kept aside.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save());
        WriteFile(file, "garbage");
        PreferenceStore again(folder.Path());
        EXPECT_EQ(ReadFile(aside), c.contents);
        EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.corrupt-2"), "garbage");
    }
}

TEST(PreferenceStore, UnreadableFileIsMovedAside)
{
    TempFolder folder;
    // A folder where the file should be cannot be read, whoever runs the test.
    fs::create_directories(folder.Path() / PreferenceStore::kFileName / "inside");
    LogCapture log;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(fs::exists(folder.Path() / "prefs.json.corrupt-1" / "inside"));
    store.SetString("k", "v");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("k"), "v");
}

// A file far larger than preferences could be is not read into memory: it is moved aside as it stands.
TEST(PreferenceStore, OversizedFileIsMovedAsideUnread)
{
    TempFolder folder;
    const fs::path file = folder.Path() / PreferenceStore::kFileName;
    WriteFile(file, "{");
    fs::resize_file(file, std::uintmax_t{65} << 20);
    LogCapture log;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error,
                                 "(it is 68157440 bytes long, more than a preference file may be (64 MiB))"))
        << log.Describe();
    EXPECT_EQ(fs::file_size(folder.Path() / "prefs.json.corrupt-1"), std::uintmax_t{65} << 20);
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Save());
}

TEST(PreferenceStore, DamagedEntriesAreSkippedAndTheFileCopied)
{
    TempFolder folder;
    const fs::path file = folder.Path() / PreferenceStore::kFileName;
    const std::string contents = R"({"version": 1, "entries": [
        {"key": "good", "type": "int", "value": 4},
        {"key": "tooBig", "type": "int", "value": 4294967296},
        {"key": "badFloat", "type": "float", "value": "abc"},
        {"key": "unknownType", "type": "colour", "value": "red"},
        {"keyHex": "zz", "type": "string", "value": "x"},
        {"key": "good", "type": "int", "value": 5},
        {"key": "text", "type": "string", "value": "kept"},
        42
    ]})";
    WriteFile(file, contents);
    LogCapture log;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "has 6 damaged entries")) << log.Describe();
    EXPECT_EQ(store.GetInt("good"), 4);
    EXPECT_EQ(store.GetString("text"), "kept");
    EXPECT_FALSE(store.HasKey("tooBig"));
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.json.corrupt-1"), contents);
    // The cleaned store is written back, so the next launch reads it quietly and keeps no second copy.
    EXPECT_NE(ReadFile(file), contents);
    LogCapture again;
    PreferenceStore reopened(folder.Path());
    EXPECT_EQ(again.Count(LogLevel::Error), 0) << again.Describe();
    EXPECT_EQ(reopened.GetInt("good"), 4);
    EXPECT_EQ(reopened.GetString("text"), "kept");
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json.corrupt-2"));
}

TEST(PreferenceStore, CrashBetweenWriteAndRenameKeepsThePreviousFile)
{
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetInt("progress", 1);
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(folder.Path() / PreferenceStore::kFileName);
    {
        PreferenceStore store(folder.Path());
        store.SetInt("progress", 2);
        ASSERT_TRUE(store.WriteTemporaryFile());
        EXPECT_TRUE(fs::exists(store.GetTemporaryFilePath()));
        // The process dies here: the rename never happens.
    }
    EXPECT_EQ(ReadFile(folder.Path() / PreferenceStore::kFileName), before);
    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("progress"), 1);

    // The leftover temporary file does no harm to the next save.
    store.SetInt("progress", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(store.GetTemporaryFilePath()));
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("progress"), 3);
}

TEST(PreferenceStore, SaveCreatesTheFolderOrReportsWhyItCannot)
{
    TempFolder folder;
    {
        PreferenceStore store(folder.Path() / "a" / "b");
        store.SetInt("x", 1);
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(fs::exists(folder.Path() / "a" / "b" / PreferenceStore::kFileName));
    }
    WriteFile(folder.Path() / "plainFile", "x");
    LogCapture log;
    PreferenceStore store(folder.Path() / "plainFile");
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error, "Preferences not saved")) << log.Describe();
    EXPECT_TRUE(store.IsDirty());
}

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Two runs on one data folder shared one temporary file: a shorter save over a longer one left the longer
// one's tail after the closing brace, one run's rename could put the other's half-written file in place,
// and a run opening the folder then moved the torn file aside and started empty. Each save now writes a
// file of its own and the rename is the one commit.
TEST(PreferenceStore, TwoProcessesSavingOneFolderNeverTearOrLoseTheFile)
{
    TempFolder folder;
    constexpr int kSaves = 400;
    int writers[2];
    for (int w = 0; w < 2; ++w)
    {
        writers[w] = test::StartChild(
            [&folder, w]
            {
                LogCapture quiet;
                PreferenceStore store(folder.Path());
                for (int i = 0; i < kSaves; ++i)
                {
                    store.SetInt("writer" + std::to_string(w), i);
                    // Lengths that go up and down, so that a shorter file follows a longer one.
                    store.SetString("payload",
                                    std::string(static_cast<size_t>((i * 397 + w * 1000) % 3000), 'a'));
                    if (!store.Save())
                        return 1;
                    // A run starting meanwhile finds a whole store.
                    if (i % 20 == 0 && !PreferenceStore(folder.Path()).HasKey("payload"))
                        return 2;
                }
                return quiet.Count(LogLevel::Error) == 0 ? 0 : 3;
            });
        ASSERT_GT(writers[w], 0);
    }
    int reads = 0;
    int torn = 0;
    int codes[2] = {-1, -1};
    bool ended[2] = {false, false};
    while (!ended[0] || !ended[1])
    {
        for (int w = 0; w < 2; ++w)
            ended[w] = ended[w] || test::ChildHasEnded(writers[w], codes[w]);
        const fs::path path = folder.Path() / PreferenceStore::kFileName;
        if (!fs::exists(path))
            continue;
        const std::string text = ReadFile(path);
        Json document;
        ++reads;
        if (text.empty() || !ParseJson(text, document) || !document.is_object())
            ++torn;
    }
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0);
    EXPECT_GT(reads, 0);
    EXPECT_EQ(torn, 0);
    // Nothing was moved aside and no temporary file is left; the last save of either stands whole.
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"prefs.json"});
    LogCapture log;
    PreferenceStore store(folder.Path());
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_TRUE(store.GetInt("writer0", -1) == kSaves - 1 || store.GetInt("writer1", -1) == kSaves - 1);
}

// A run that dies between writing its temporary file and the rename leaves the file; the next store to
// open the folder removes it, and never the file of a run still writing.
TEST(PreferenceStore, TemporaryFilesOfDeadRunsAreRemoved)
{
    TempFolder folder;
    const int code = test::RunInChild(
        [&folder]
        {
            PreferenceStore store(folder.Path());
            store.SetInt("progress", 2);
            if (!store.WriteTemporaryFile())
                return 1;
            ::_exit(0);  // dies before the rename and before any destructor
        });
    ASSERT_EQ(code, 0);
    ASSERT_EQ(FilesIn(folder.Path()).size(), 1u);
    EXPECT_TRUE(FilesIn(folder.Path())[0].starts_with("prefs.json.tmp-")) << FilesIn(folder.Path())[0];

    PreferenceStore writing(folder.Path());
    EXPECT_TRUE(FilesIn(folder.Path()).empty());
    writing.SetInt("progress", 3);
    ASSERT_TRUE(writing.WriteTemporaryFile());
    // Another store opening now leaves the live temporary file alone, and the rename still commits.
    PreferenceStore other(folder.Path());
    EXPECT_TRUE(fs::exists(writing.GetTemporaryFilePath()));
    ASSERT_TRUE(writing.ReplaceFileWithTemporary());
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("progress"), 3);
}

// A write that fails part-way (here: past the file size limit, EFBIG, which stops root too) reports the
// save as failed, removes its temporary file and leaves the old file as it was.
TEST(PreferenceStore, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    TempFolder folder;
    {
        PreferenceStore store(folder.Path());
        store.SetString("SaveData", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(folder.Path() / PreferenceStore::kFileName);
    const int code = test::RunInChild(
        [&folder, &before]
        {
            test::LimitFileSizeInChild(static_cast<long>(before.size()) + 10);
            LogCapture log;
            PreferenceStore store(folder.Path());
            store.SetString("SaveData", std::string(10000, 'n'));
            if (store.Save())
                return 1;
            if (!log.ContainsPart(LogLevel::Error, "Preferences not saved") ||
                !log.ContainsPart(LogLevel::Error, "File too large"))
                return 2;
            return store.IsDirty() ? 0 : 3;
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadFile(folder.Path() / PreferenceStore::kFileName), before);
    EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"prefs.json"});
}

TEST(PlayerPrefs, FacadeUsesTheOpenedFolder)
{
    TempFolder folder;
    PlayerPrefs::Open(folder.Path());
    PlayerPrefs::SetInt("DemoTimeoutEnabled", 0);
    PlayerPrefs::SetString("SELECTED_LOCALISATION", "fr");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    PlayerPrefs::Open(folder.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("DemoTimeoutEnabled", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetString("SELECTED_LOCALISATION"), "fr");
    EXPECT_EQ(PlayerPrefs::Store().GetFolder(), folder.Path());
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace engine
