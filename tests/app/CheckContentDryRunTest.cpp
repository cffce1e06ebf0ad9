#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/CheckContent.h"
#include "app/Options.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace holms::app
{
namespace
{
class CheckContentDryRun : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        std::filesystem::create_directories(folder / "scenes");
    }

    void Scene(const std::string& name, const std::string& text)
    {
        folder.Write(std::filesystem::path("scenes") / (name + ".scene.json"), text);
    }

    int Check(std::string& output)
    {
        Options options;
        options.command = Command::CheckContent;
        options.checkDir = folder.Path().string();
        std::ostringstream out;
        const int code = RunCheckContent(options, {}, out);
        output = out.str();
        return code;
    }

    engine::test::TempFolder folder{"holms-dry-run"};
};

// Files that read cleanly but go wrong once the game wakes them used to pass the check: a path node far
// out, a grid of more cells than a grid may have (each count within its own bound, which the reading
// holds). Each is named by file, and a line repeated every frame comes once.
TEST_F(CheckContentDryRun, WhatAWokenSceneLogsAsAnErrorIsAProblemOfItsFile)
{
    Scene("Fine", R"({"objects": [{"name": "A", "children": [{"name": "B"}]}]})");
    Scene("Far", R"({"objects": [{"name": "Path", "components": [{"type": "Spline", "id": 1,
        "fields": {"nodes": [2, 3]}}], "children": [{"name": "S", "components": [{"type": "SplineNode", "id": 2}]},
        {"name": "E", "transform": {"position": [3.4e38, 0, 0]}, "components": [{"type": "SplineNode", "id": 3}]}]}]})");
    Scene("Grid", R"({"objects": [{"name": "G", "components": [{"type": "GridifyChildTransforms",
        "fields": {"numRows": -5000, "numCols": 3000}}]}]})");
    std::string output;
    EXPECT_EQ(Check(output), 1);
    EXPECT_NE(
        output.find("scenes/Far.scene.json: dry run: error: Spline node 1 at (3.4e+38, 0, 0) is beyond"),
        std::string::npos)
        << output;
    EXPECT_NE(output.find("scenes/Grid.scene.json: dry run: error: G: a grid of -5000 rows"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Fine.scene.json"), std::string::npos) << output;
    EXPECT_NE(output.find("problems in"), std::string::npos) << output;
}

TEST_F(CheckContentDryRun, ScenesThatPlayCleanlyPass)
{
    Scene("Fine", R"({"objects": [{"name": "A", "children": [{"name": "B"}]}]})");
    std::string output;
    EXPECT_EQ(Check(output), 0) << output;
    EXPECT_NE(output.find("is fine (1 scenes"), std::string::npos) << output;
}

}  // namespace
}  // namespace holms::app
