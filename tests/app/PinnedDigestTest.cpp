#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Game.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
const std::filesystem::path kSource(HOLMS_SOURCE_DIR);

// Plays the options on a fresh data folder and gives the "digest" lines it printed.
std::string DigestsOf(Options options)
{
    const engine::test::TempFolder folder("holms-pinned-digest-test");
    options.digestEvery = 60;
    options.contentDir = (kSource / "content").string();
    options.dataDir = (folder / "data").string();
    std::string digests;
    const RunReport report = RunGame(options, {},
                                     [&digests](const std::string& line)
                                     {
                                         if (line.starts_with("digest "))
                                             digests += line + "\n";
                                     });
    EXPECT_TRUE(report.error.empty()) << report.error;
    return digests;
}

std::string Pinned(const std::string& name)
{
    std::ifstream in(kSource / "tests" / "app" / "pinned" / name, std::ios::binary);
    EXPECT_TRUE(in) << "the pinned digests " << name << " are missing: run scripts/pin-digests";
    std::stringstream pinned;
    pinned << in.rdbuf();
    return pinned.str();
}

// A change to any of these lines changes what the game looks like at some moment, so it is made on
// purpose: scripts/pin-digests writes the files afresh and shows what changed.

// The game road as plain `holms` plays it on its built-in input script, with the state digest every
// second:   holms --digest-every 60
TEST(PinnedDigest, TheRoadUnderTheBuiltInInputScriptGivesThePinnedDigests)
{
    Options options;
    options.command = Command::Play;
    const std::string digests = DigestsOf(options);
    EXPECT_GT(std::count(digests.begin(), digests.end(), '\n'), 40) << digests;
    EXPECT_EQ(digests, Pinned("Road.digests"))
        << "the road changed: if that is meant, run scripts/pin-digests";
}

// The lantern's level under its shipped input script:
//     holms run --scene Holm_Lantern --input content/input/Holm_Lantern.input.json --frames 1300
//               --digest-every 60
TEST(PinnedDigest, TheLanternRoadUnderItsInputScriptGivesThePinnedDigests)
{
    Options options;
    options.command = Command::Run;
    options.scene = "Holm_Lantern";
    options.frames = 1300;
    options.framesSet = true;
    options.inputFile = (kSource / "content" / "input" / "Holm_Lantern.input.json").string();
    const std::string digests = DigestsOf(options);
    EXPECT_EQ(std::count(digests.begin(), digests.end(), '\n'), 1300 / 60) << digests;
    EXPECT_EQ(digests, Pinned("Holm_Lantern.digests"))
        << "the level changed: if that is meant, run scripts/pin-digests";
}

}  // namespace
}  // namespace holms::app
