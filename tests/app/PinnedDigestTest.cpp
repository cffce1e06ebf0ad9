#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "app/Game.h"

namespace holms::app
{
namespace
{
// The lantern's road under its shipped input script, with the state digest every second:
//
//     holms run --scene Holm_Lantern --input content/input/Holm_Lantern.input.json --frames 1300
//               --digest-every 60
//
// A change to any of these lines changes what the road looks like at some moment, so it is made on
// purpose: scripts/pin-digests writes the file afresh and shows what changed.
TEST(PinnedDigest, TheLanternRoadUnderItsInputScriptGivesThePinnedDigests)
{
    const std::filesystem::path source(HOLMS_SOURCE_DIR);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("holms-pinned-digest-test-{}", ::getpid());
    Options options;
    options.command = Command::Run;
    options.scene = "Holm_Lantern";
    options.frames = 1300;
    options.framesSet = true;
    options.digestEvery = 60;
    options.contentDir = (source / "content").string();
    options.inputFile = (source / "content" / "input" / "Holm_Lantern.input.json").string();
    options.dataDir = (folder / "data").string();
    std::string digests;
    const RunReport report = RunGame(options, {},
                                     [&digests](const std::string& line)
                                     {
                                         if (line.starts_with("digest "))
                                             digests += line + "\n";
                                     });
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(report.error.empty()) << report.error;
    ASSERT_EQ(report.frames, 1300);

    std::ifstream in(source / "tests" / "app" / "pinned" / "Holm_Lantern.digests", std::ios::binary);
    ASSERT_TRUE(in) << "the pinned digests are missing: run scripts/pin-digests";
    std::stringstream pinned;
    pinned << in.rdbuf();
    EXPECT_EQ(digests, pinned.str()) << "the road changed: if that is meant, run scripts/pin-digests";
}

}  // namespace
}  // namespace holms::app
