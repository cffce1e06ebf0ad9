// Each shipped scene played as `holms run --scene NAME` plays it, on its own script: its summary names
// what happens in it.

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/prefs/PlayerPrefs.h"

namespace holms::app
{
namespace
{
namespace fs = std::filesystem;

const fs::path kContent = fs::path(HOLMS_SOURCE_DIR) / "content";

struct SceneCase
{
    // Passed to `--scene` and also used as the test's name suffix, so it must be unique among the
    // cases and hold only letters, digits and underscores.
    const char* scene;
    /// The save the run starts on: the highest level completed (0: none).
    int completed;
    /// Parts of the summary's event lines, in the order they come.
    std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `SceneCase`; without it a failing case would be shown as raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out)
{
    *out << c.scene;
}

class SceneSummary : public ::testing::TestWithParam<SceneCase>
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's saves.
        // Cases within one process share the path, which is why it is emptied both before and
        // after each.
        data = fs::temp_directory_path() / ("holms-scene-summary-" + std::to_string(::getpid()));
        fs::remove_all(data);
    }
    void TearDown() override { fs::remove_all(data); }

    fs::path data;
};

// Plays the scene through the command line's own parser, then walks the report's events once,
// forwards, looking for each expected part in turn.
TEST_P(SceneSummary, NamesWhatHappensInTheScene)
{
    const SceneCase& c = GetParam();
    // At 0 no save is written, so the run starts on a data folder that does not exist yet.
    if (c.completed > 0)
    {
        engine::PlayerPrefs::Open(data);
        nlohmann::json save;
        save["gameProgression"] = {{"highestLevelCompleted", c.completed},
                                   {"highestLevelDiscovered", c.completed},
                                   {"lastLevelPlayed", c.completed}};
        // The save is JSON text kept as one string preference, so the object is dumped before it
        // is stored.
        engine::PlayerPrefs::SetString("SaveData", save.dump());
        // The run below gets this same folder as its data folder, so the preferences must be
        // written out and closed before it starts.
        engine::PlayerPrefs::Save();
        engine::PlayerPrefs::Close();
    }
    const ParseResult parsed = ParseOptions(
        {"run", "--scene", c.scene, "--content", kContent.string(), "--data-dir", data.string()});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const RunReport report = RunGame(*parsed.options);
    ASSERT_TRUE(report.error.empty()) << report.error;
    // Only for the failure message, which shows every event the run reported.
    std::string all;
    for (const std::string& event : report.events)
        all += event + "\n";
    // Index of the first event not yet passed; it never moves back, and that is what enforces the
    // order.
    size_t at = 0;
    for (const std::string& part : c.lines)
    {
        // Events that no part names are skipped, so a case lists only what matters. In
        // PauseOptions the volume is at 0.90 in one part and starts from 0.80 in the next;
        // whatever is reported between them is passed over.
        while (at < report.events.size() && report.events[at].find(part) == std::string::npos)
            ++at;
        ASSERT_LT(at, report.events.size()) << "'" << part << "' missing or out of order in\n" << all;
        // Stepping past the match keeps one event from answering two parts: Holm_Physics lists
        // "Crates: its recorded fall plays" twice, and needs a second such event after the scrub
        // back.
        ++at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, SceneSummary,
    ::testing::Values(
        SceneCase{"Holm_Jumper",
                  0,
                  {"wisps fly about Wisp", "Odile's footsteps sound Footstep_Grass",
                   "Jumper landed on Landing_Hop", "Odile's footsteps sound Footstep_Wood",
                   "Odile climbs a ladder", "Jumper landed on Landing_Deck", "Odile steps off the ladder",
                   "Jumper scrubbed back onto Landing_Wait", "Odile's footsteps sound Footstep_Grass"}},
        SceneCase{
            "Holm_Physics",
            0,
            {"Rope: a rope of 5 links hangs between its ends", "Dinghy: pulled towards Mooring",
             "Gull: jiggles about its place", "Flag: its recorded cloth plays",
             "Crates: its recorded fall plays", "Barrel: its recorded fall plays", "Barrel: rides the waves",
             "Barrel: scrubbed back onto its fall", "Crates: scrubbed back before its fall",
             "Crates: its recorded fall plays", "Barrel: rides the waves"}},
        SceneCase{"Holm_Playground",
                  0,
                  {"Pond: a float grid of 12 floats rides the waves",
                   "RopeEnd: a boat's rope moored to Rope_AttachPoint", "lantern starts with Cart",
                   "blast from Charge", "a joint of Lamp_Weak broke", "lantern lit"}},
        SceneCase{"PauseOptions",
                  0,
                  // Each save says what it holds; the shadows are a graphics setting, kept apart.
                  {"option changed: music volume 1.00 -> 0.90",
                   "save written: highest level completed 0, last level played 0; music volume 0.90",
                   "option changed: music volume 0.80 -> 0.70", "option changed: shadows Off -> Medium",
                   "save written: highest level completed 0, last level played 0; music volume 0.70"}},
        SceneCase{"Holm_Lantern",
                  0,
                  {"lantern starts with Cassor", "lantern handed over from Cassor to Odile", "lantern lit",
                   "vines retreated", "beacon lit", "level ended", "game state State_Map"}},
        // On a save that finished the first memory the map's Next button moves to the second, and submit
        // enters it.
        SceneCase{"Overworld_Launch",
                  1010,
                  {"game state State_Map", "map selects Short", "the boat arrives at Short",
                   "map enters the memory Short at Short", "level loaded: Short (Direct)",
                   "game state State_Holm"}}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace holms::app
