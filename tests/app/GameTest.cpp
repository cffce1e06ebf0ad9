#include "app/Game.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace holms::app
{
namespace
{
TEST(Game, RunsTheAskedFramesOnVirtualTimeAndLeavesNoFileUntouched)
{
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "holms-game-test";
    std::filesystem::remove_all(dataDir);
    Options options;
    options.command = Command::Run;
    options.frames = 30;
    options.deltaTime = 0.1;
    options.dataDir = dataDir.string();
    options.contentDir = (std::filesystem::path(HOLMS_SOURCE_DIR) / "content").string();

    const RunReport report = RunGame(options);

    EXPECT_EQ(report.frames, 30);
    EXPECT_NEAR(report.virtualSeconds, 3.0, 1e-4);
    // Nothing changed the preference store, so nothing was written.
    EXPECT_FALSE(std::filesystem::exists(dataDir));
    EXPECT_NE(DescribeRun(report).find("ran 30 frames"), std::string::npos);
}

}  // namespace
}  // namespace holms::app
