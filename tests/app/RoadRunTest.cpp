// The whole road as plain `holms` plays it on its built-in script: the boot, the start menu's new game,
// each level of the memory to its beacon with the constellation between them, the snapshot, the outro
// and the credits, ending on the map; a second run on the same data folder that continues; and the
// start on a data folder whose save cannot be read.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

class RoadRunTest : public ::testing::Test
{
protected:
    RunReport Play(std::vector<std::string> args)
    {
        args.insert(args.end(), {"--content", kContent.string(), "--data-dir", dataDir.string()});
        const ParseResult parsed = ParseOptions(args);
        EXPECT_TRUE(parsed.options) << parsed.error;
        if (!parsed.options)
            return {};
        RunReport report = RunGame(*parsed.options);
        EXPECT_TRUE(report.error.empty()) << report.error;
        return report;
    }

    /// The save document the run left in the data folder.
    nlohmann::json StoredSave() const
    {
        const engine::PreferenceStore store(dataDir);
        return nlohmann::json::parse(store.GetString("SaveData", "{}"), nullptr, false);
    }

    static std::string All(const RunReport& report)
    {
        std::string text;
        for (const std::string& event : report.events)
            text += event + "\n";
        return text;
    }

    /// Where each part first occurs in the events, searched from the previous part on; npos when a
    /// part does not follow the ones before it.
    static std::vector<size_t> InOrder(const RunReport& report, const std::vector<std::string>& parts)
    {
        std::vector<size_t> positions;
        size_t from = 0;
        for (const std::string& part : parts)
        {
            const auto found = std::find_if(
                report.events.begin() + static_cast<std::ptrdiff_t>(std::min(from, report.events.size())),
                report.events.end(),
                [&part](const std::string& event) { return event.find(part) != std::string::npos; });
            if (found == report.events.end())
            {
                positions.push_back(std::string::npos);
                continue;
            }
            from = static_cast<size_t>(found - report.events.begin()) + 1;
            positions.push_back(from - 1);
        }
        return positions;
    }

    static size_t Count(const RunReport& report, const std::string& part)
    {
        return static_cast<size_t>(std::count_if(report.events.begin(), report.events.end(),
                                                 [&part](const std::string& event)
                                                 { return event.find(part) != std::string::npos; }));
    }

    void ExpectInOrder(const RunReport& report, const std::vector<std::string>& parts)
    {
        const std::vector<size_t> positions = InOrder(report, parts);
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_NE(positions[i], std::string::npos) << "'" << parts[i] << "' missing or out of order in\n"
                                                       << All(report);
    }

    const engine::test::TempFolder folder{"holms-road-run-test"};
    /// Not made until the game saves.
    const fs::path dataDir = folder / "data";
};

const std::vector<std::string> kNewGameStates = {"Menu_Start",    "Cine_Intro", "Loading",       "Holm",
                                                 "Constellation", "Holm",       "Constellation", "Snapshot",
                                                 "Loading",       "Cine_Outro", "Loading",       "Map"};

// The road is what content/input/Boot.input.json says: a copy of the content whose script lets go of the
// pad before the start menu's new game stays on the menu.
TEST_F(RoadRunTest, EditingTheShippedBootScriptChangesTheRun)
{
    const fs::path content = dataDir.string() + ".content";
    fs::remove_all(content);
    fs::copy(kContent, content, fs::copy_options::recursive);
    std::ofstream(content / "input" / "Boot.input.json", std::ios::binary | std::ios::trunc)
        << R"({"pad": "Xbox One Controller", "events": [{"frame": 299, "axis": "pad:LeftStickX", "value": 0}]})";
    const ParseResult parsed = ParseOptions({"--content", content.string(), "--data-dir", dataDir.string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const RunReport edited = RunGame(*parsed.options);
    fs::remove_all(content);
    ASSERT_TRUE(edited.error.empty()) << edited.error;
    EXPECT_EQ(edited.frames, 300) << "as long as the edited script";
    EXPECT_EQ(edited.gameStates, (std::vector<std::string>{"Menu_Start"})) << All(edited);
}

TEST_F(RoadRunTest, TheRoadRunsFromTheBootToTheCreditsAndASecondRunContinuesFromTheSave)
{
    engine::test::LogCapture firstLog;
    const fs::path trace = dataDir.string() + ".trace";
    const RunReport road = Play({"--trace", trace.string()});
    EXPECT_EQ(road.gameStates, kNewGameStates) << All(road);
    EXPECT_EQ(road.levelsFinished, (std::vector<std::string>{"RoadA", "RoadB", "RoadSnapshot"})) << All(road);
    ExpectInOrder(road, {"save loaded: highest level completed 0, last level played 0",
                         "game state State_Menu",
                         "level loaded: RoadA (Direct)",
                         "intro finished",
                         "beacon lit",
                         "level ended",
                         "level finished: RoadA",
                         "constellation transition from RoadA",
                         "level loaded: RoadB (InSequence)",
                         "intro finished",
                         "beacon lit",
                         "level ended",
                         "level finished: RoadB",
                         "level loaded: RoadSnapshot (InSequence)",
                         "game state State_Snapshot",
                         "level finished: RoadSnapshot",
                         "interaction used: Odile used Memory",
                         "achievement unlocked: BackyardSnapshot",
                         "scene loaded: Outro_Road",
                         "outro started (Cutscene)",
                         "credits started",
                         "credits stopping in 2.00 s",
                         "scene loaded: Overworld",
                         "game state State_Map"});
    // Every level's finish is saved within the save spacing, and the last one before the run ends.
    ExpectInOrder(road, {"level finished: RoadA", "save written: highest level completed 2010",
                         "level finished: RoadB", "save written: highest level completed 2020",
                         "level finished: RoadSnapshot", "save written: highest level completed 2090"});
    // The constellation's music plays its transition between the levels and its snapshot track in the
    // snapshot; back on the map the resolved memory's snapshot marker plays its resolve to its end.
    ExpectInOrder(road,
                  {"game state State_Constellation", "PlaylistControllerConstellationMusic plays Transition",
                   "game state State_Snapshot", "PlaylistControllerConstellationMusic plays Snapshot",
                   "game state State_Map", "map marker Marker_RoadSnapshot Progress: Resolve",
                   "map marker Marker_RoadSnapshot Progress: Completed"});
    // At the memory the script holds A on the constellation's resolve button: its rising sound plays
    // while it is held, its end sound when the hold completes, and the rising sound then fades away.
    std::vector<std::pair<int, std::string>> voices;
    {
        std::ifstream lines(trace);
        std::string line;
        while (std::getline(lines, line))
        {
            const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
            if (entry.is_object() && entry.contains("voices"))
                for (const auto& voice : entry["voices"])
                    voices.emplace_back(entry.value("frame", -1),
                                        voice.value("voice", "") + " " + voice.value("group", ""));
        }
    }
    fs::remove(trace);
    auto frameOf = [&voices](const std::string& what)
    {
        for (const auto& [frame, voice] : voices)
            if (voice == what)
                return frame;
        return -1;
    };
    const int rising = frameOf("started Snapshot_Resolve");
    const int end = frameOf("started Snapshot_Resolve_End");
    EXPECT_GE(rising, 2674) << "the hold starts at frame 2674";
    EXPECT_GT(end, rising + 80) << "the hold lasts a second and a half";
    EXPECT_LT(end, 2774) << "it completes before the script lets go";
    EXPECT_GT(frameOf("ended Snapshot_Resolve"), end) << "the rising sound fades after the end sound";
    EXPECT_EQ(std::count_if(voices.begin(), voices.end(),
                            [](const auto& voice) { return voice.second == "started Snapshot_Resolve"; }),
              1)
        << "one rising voice for the whole hold";

    EXPECT_EQ(Count(road, "beacon lit"), 2u) << All(road);
    EXPECT_EQ(Count(road, "achievement unlocked"), 1u) << All(road);
    EXPECT_NE(DescribeRun(road).find("levels finished: RoadA RoadB RoadSnapshot"), std::string::npos);
    EXPECT_NE(DescribeRun(road).find("the game ended in state Map"), std::string::npos);
    // The overworld scene brings its own mapped input for when it is opened alone; beside the one of
    // "Globals" it is refused, which is no fault of the road.
    std::vector<std::string> errors = firstLog.Texts(engine::LogLevel::Error);
    std::erase_if(errors, [](const std::string& text)
                  { return text.starts_with("Input (MappedInput) already exists in scene(Globals)"); });
    EXPECT_TRUE(errors.empty()) << firstLog.Describe();
    // While Odile waits at the memory the script takes a photo from the pause menu's photo panel: JPEG
    // data in the data folder's pictures, handed to the share sheet through the file provider.
    const fs::path pictures = dataDir / "Pictures";
    std::vector<fs::path> photos;
    for (const auto& entry : fs::directory_iterator(pictures))
        photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u) << firstLog.Describe();
    EXPECT_TRUE(photos[0].filename().string().starts_with("Photo_"));
    EXPECT_EQ(photos[0].extension(), ".png");
    std::ifstream photo(photos[0], std::ios::binary);
    EXPECT_EQ(photo.get(), 0xFF);
    EXPECT_EQ(photo.get(), 0xD8);
    EXPECT_TRUE(firstLog.Contains(engine::LogLevel::Message, "Saving Image: [" + photos[0].string() + "]"))
        << firstLog.Describe();
    EXPECT_TRUE(firstLog.Contains(engine::LogLevel::Message,
                                  "File exist : [True] Path is : [" + photos[0].string() + "]"))
        << firstLog.Describe();
    const nlohmann::json saved = StoredSave();
    EXPECT_EQ(saved["gameProgression"]["highestLevelCompleted"], 2090) << saved.dump();
    // The map records its selection as the last level played when it is torn down at the end of the run:
    // the memory after the snapshot, which the map sailed on to.
    EXPECT_EQ(saved["gameProgression"]["lastLevelPlayed"], 2020) << saved.dump();

    // The second run on the same folder takes the start menu's continue: the map, at the last level played,
    // asked for once (a second request would be refused as "Already loading levels").
    engine::test::LogCapture againLog;
    const RunReport again = Play({"--continue"});
    std::vector<std::string> againErrors = againLog.Texts(engine::LogLevel::Error);
    std::erase_if(againErrors, [](const std::string& text)
                  { return text.starts_with("Input (MappedInput) already exists in scene(Globals)"); });
    EXPECT_TRUE(againErrors.empty()) << againLog.Describe();
    EXPECT_EQ(again.gameStates, (std::vector<std::string>{"Menu_Start", "Cine_Intro", "Loading", "Map"}))
        << All(again);
    ExpectInOrder(
        again,
        {"save loaded: highest level completed 2090, last level played 2020 (S02G2_Backyard_Hillshoist)",
         "game state State_Menu", "title menu shown", "title menu: quick continue to the map",
         "intro cinematic plays", "scene loaded: Overworld", "game state State_Map", "map opens at"});
    EXPECT_EQ(Count(again, "intro skipped"), 0u) << "the quick continue leaves the intro by itself\n"
                                                 << All(again);
    EXPECT_EQ(Count(again, "level loaded"), 0u) << All(again);
    EXPECT_EQ(StoredSave()["gameProgression"]["highestLevelCompleted"], 2090);

    // Without --continue the script goes down to the new game, past the offered continue.
    const RunReport anew = Play({});
    EXPECT_EQ(anew.gameStates, kNewGameStates) << All(anew);
    EXPECT_EQ(anew.levelsFinished, road.levelsFinished)
        << "finished again, though the save counted them before";
}

// The save lines say what each write put in the file, the last of them what the file holds after the
// run; a second new game on the same save says all the rest as the first did, in the same frames.
TEST_F(RoadRunTest, TheSaveLinesMatchTheSaveAndASecondRunSaysTheSame)
{
    const auto lastSaveLine = [](const RunReport& report)
    {
        std::string last;
        for (const std::string& event : report.events)
            if (event.find("s  save written: ") != std::string::npos)
                last = event.substr(event.find("save written: "));
        return last;
    };
    const auto stored = [this]
    {
        const nlohmann::json progress = StoredSave()["gameProgression"];
        return "save written: highest level completed " + progress["highestLevelCompleted"].dump() +
               ", last level played " + progress["lastLevelPlayed"].dump();
    };
    // The first run chooses the second language in the pause menu; the second starts in it.
    const auto withoutSaves = [](const RunReport& report)
    {
        std::vector<std::string> lines;
        for (const std::string& line : report.summary)
            if (line.find("s  save ") == std::string::npos && line.find("s  language: ") == std::string::npos)
                lines.push_back(line);
        return lines;
    };
    const auto languages = [](const RunReport& report)
    {
        std::vector<std::string> lines;
        for (const std::string& line : report.summary)
            if (line.find("s  language: ") != std::string::npos)
                lines.push_back(line.substr(line.find("language: ")));
        return lines;
    };
    const RunReport first = Play({});
    EXPECT_EQ(lastSaveLine(first), stored());
    EXPECT_EQ(lastSaveLine(first), "save written: highest level completed 2090, last level played 2020");
    const RunReport second = Play({});
    EXPECT_EQ(lastSaveLine(second), stored());
    EXPECT_EQ(withoutSaves(second), withoutSaves(first));
    EXPECT_EQ(languages(first), (std::vector<std::string>{"language: English", "language: French"}));
    EXPECT_EQ(languages(second), (std::vector<std::string>{"language: French"}));
    const auto closing = [](const RunReport& report)
    {
        const std::string text = DescribeRun(report);
        return text.substr(text.find("holms: ran"));
    };
    EXPECT_EQ(closing(second), closing(first)) << "levels finished again, though the save had them";
}

TEST_F(RoadRunTest, AStoreThatCannotBeReadIsKeptAsideReportedAndANewGameStarts)
{
    fs::create_directories(dataDir);
    const std::string damaged = "{\"SaveData\": \"{\\\"gameProgression\\\": {\\\"highestLevel";
    std::ofstream(dataDir / "prefs.json", std::ios::binary) << damaged;

    const RunReport road = Play({});
    ExpectInOrder(road, {"save could not be read: " + (dataDir / "prefs.json").string() + " kept aside as " +
                             (dataDir / "prefs.json.corrupt-1").string() + "; a new game starts",
                         "save loaded: highest level completed 0", "level loaded: RoadA (Direct)"});
    EXPECT_EQ(road.gameStates, kNewGameStates) << All(road);
    std::ifstream aside(dataDir / "prefs.json.corrupt-1", std::ios::binary);
    std::stringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), damaged) << "the damaged file is kept as it was";
    EXPECT_EQ(StoredSave()["gameProgression"]["highestLevelCompleted"], 2090);
}

TEST_F(RoadRunTest, ASaveDocumentThatCannotBeReadIsKeptAsideReportedAndANewGameStarts)
{
    const std::string damaged = "{\"gameProgression\": {\"highestLevelCompleted\": 20";
    {
        engine::PreferenceStore store(dataDir);
        store.SetString("SaveData", damaged);
        ASSERT_TRUE(store.Save());
    }

    const RunReport road = Play({});
    ExpectInOrder(road,
                  {"save data could not be read: kept aside under \"SaveData.unreadable\"; a new game starts",
                   "save loaded: highest level completed 0", "level loaded: RoadA (Direct)"});
    EXPECT_EQ(road.gameStates, kNewGameStates) << All(road);
    const engine::PreferenceStore store(dataDir);
    EXPECT_EQ(store.GetString("SaveData.unreadable"), damaged);
    EXPECT_EQ(StoredSave()["gameProgression"]["highestLevelCompleted"], 2090);
}

}  // namespace
}  // namespace holms::app
