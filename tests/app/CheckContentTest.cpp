#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/CheckContent.h"
#include "app/Options.h"
#include "engine/content/ContentFolder.h"
#include "tests/support/EngineTest.h"

using namespace holms::app;
namespace fs = std::filesystem;

namespace
{
class CheckContentTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        copy = fs::temp_directory_path() / ("holms-check-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(copy);
        fs::copy(Shipped(), copy, fs::copy_options::recursive);
    }
    void TearDown() override
    {
        fs::remove_all(copy);
        EngineTest::TearDown();
    }

    static fs::path Shipped() { return fs::path(HOLMS_SOURCE_DIR) / "content"; }

    void Write(const std::string& relative, const std::string& text) const
    {
        fs::create_directories((copy / relative).parent_path());
        std::ofstream(copy / relative) << text;
    }

    static int Check(const fs::path& folder, std::string& output)
    {
        Options options;
        options.command = Command::CheckContent;
        options.checkDir = folder.string();
        std::ostringstream out;
        const int code = RunCheckContent(options, "holms", out);
        output = out.str();
        return code;
    }

    fs::path copy;
};
}  // namespace

TEST_F(CheckContentTest, TheShippedContentHasNoProblem)
{
    std::string output;
    EXPECT_EQ(Check(Shipped(), output), 0) << output;
    EXPECT_NE(output.find(" is fine ("), std::string::npos) << output;
    // Besides the summary only the dry run's warnings, which are reported without failing the check.
    std::istringstream lines(output);
    int others = 0;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" is fine (") == std::string::npos &&
            line.find(": dry run: warning: ") == std::string::npos &&
            !line.starts_with("check-content: the dry run logged "))
            ++others;
    }
    EXPECT_EQ(others, 0) << output;
}

TEST_F(CheckContentTest, ABrokenCopyNamesFileObjectAndField)
{
    Write("scenes/Broken.scene.json",
          R"({"objects": [{"name": "Thing", "layer": "top", "components": [{"type": "Ghost"}]}]})");
    Write("resources/Cut.asset.json", R"({"type": "Som)");
    std::string output;
    EXPECT_EQ(Check(copy, output), 1) << output;
    std::istringstream lines(output);
    std::vector<std::string> seen;
    for (std::string line; std::getline(lines, line);)
        seen.push_back(line);
    ASSERT_EQ(seen.size(), 4u) << output;
    EXPECT_EQ(seen[0].rfind("resources/Cut.asset.json: not valid JSON: ", 0), 0u) << seen[0];
    EXPECT_EQ(
        seen[1],
        "scenes/Broken.scene.json: object 'Thing', field 'layer': expected a whole number, found a string");
    EXPECT_EQ(seen[2],
              "scenes/Broken.scene.json: object 'Thing', field 'components[0].type': 'Ghost' is not a "
              "component type");
    EXPECT_EQ(seen[3], "check-content: 3 problems in " + copy.generic_string());
}

// Counts, sizes, durations and iteration numbers drive loops and allocations: each beyond its bound is
// a problem of its field, found as the file loads (a blur of 2147483647 passes took 41 s and 19 GB in
// play, and 10,000,000 was called fine after a dry run of 10 s and 5 GB), and the nearest bound is used.
TEST_F(CheckContentTest, CountsAndDurationsBeyondTheirBoundsAreProblemsOfTheirFields)
{
    const fs::path folder = copy / "bounded";
    fs::create_directories(folder / "scenes");
    fs::create_directories(folder / "resources" / "Bounds");
    std::ofstream(folder / "resources" / "Bounds" / "Trails.asset.json") << R"({"type": "WispSavedData",
        "fields": {"trails": [{"name": "Far", "_keys": [0, 999999], "_points": [[0, 0, 0], [1, 0, 0]]}]}})";
    std::ofstream(folder / "scenes" / "Bounds.scene.json") << R"({"objects": [
        {"name": "Stencil", "components": [{"type": "StencilSystemRenderer",
            "fields": {"groupRenderers": [{"_iterations": 2147483647}]}}]},
        {"name": "Wisps", "components": [{"type": "WispPlayerSceneTime", "fields":
            {"wisps": "Bounds/Trails", "timeToLoopSpawns": 10000000, "deathTime": 1e7}}]},
        {"name": "Clock", "components": [{"type": "StageTimeManager", "fields": {"stageTimeStart": 524288}}]},
        {"name": "Sea", "components": [{"type": "WorldBouyancyController", "fields": {"lastSceneTime": "-Infinity"}}]},
        {"name": "Marker", "components": [{"type": "HolmReferenceObject", "fields": {"splineOffsetForBoat": 1e9}}]},
        {"name": "Circle", "components": [{"type": "LineRendererCircle", "fields": {"segments": 2147483647}}]},
        {"name": "Label", "components": [{"type": "Text", "fields": {"resizeTextMaxSize": 2147483647}}]},
        {"name": "Target", "components": [{"type": "RenderTextureUpdateResolution", "fields": {"resolutionScale": 1e9}}]}
    ]})";
    // Found as the files load: the scenes are not played (the dry run is for content that reads cleanly).
    std::string output;
    EXPECT_EQ(Check(folder, output), 1) << output;
    EXPECT_EQ(output.find("dry run"), std::string::npos) << output;
    const std::string scene = "scenes/Bounds.scene.json: ";
    for (const std::string& line : {
             scene + "object 'Stencil', field 'StencilSystemRenderer.groupRenderers[0]._iterations': "
                     "2147483647 is outside the bounds of this field (0 to 64); 64 is used",
             scene +
                 "object 'Wisps', field 'WispPlayerSceneTime.deathTime': 1E+07 is outside the bounds of this "
                 "field (0 to 3600); 3600 is used",
             scene +
                 "object 'Wisps', field 'WispPlayerSceneTime.timeToLoopSpawns': 1E+07 is outside the bounds "
                 "of this field (0 to 3600); 3600 is used",
             scene +
                 "object 'Clock', field 'StageTimeManager.stageTimeStart': 524288 is outside the bounds of "
                 "this field (-131072 to 131072); 131072 is used",
             scene + "object 'Sea', field 'WorldBouyancyController.lastSceneTime': -Infinity is outside the "
                     "bounds of this field (-1E+07 to 1E+07); -1E+07 is used",
             scene + "object 'Marker', field 'HolmReferenceObject.splineOffsetForBoat': 1E+09 is outside the "
                     "bounds of this field (-1000000 to 1000000); 1000000 is used",
             scene +
                 "object 'Circle', field 'LineRendererCircle.segments': 2147483647 is outside the bounds of "
                 "this field (0 to 10000); 10000 is used",
             scene +
                 "object 'Label', field 'Text.resizeTextMaxSize': 2147483647 is outside the bounds of this "
                 "field (0 to 1000); 1000 is used",
             scene + "object 'Target', field 'RenderTextureUpdateResolution.resolutionScale': 1E+09 is "
                     "outside the "
                     "bounds of this field (0 to 8); 8 is used",
             std::string(
                 "resources/Bounds/Trails.asset.json: object 'WispSavedData', field "
                 "'WispSavedData.trails[0]._keys[1]': 999999 is outside the bounds of this field (0 to "
                 "3600); 3600 is used"),
         })
    {
        EXPECT_NE(output.find(line + "\n"), std::string::npos) << line << "\n" << output;
    }
}

TEST_F(CheckContentTest, AMissingFolderFails)
{
    std::string output;
    EXPECT_EQ(Check(copy / "absent", output), 1) << output;
    EXPECT_NE(output.find("there is no content folder here"), std::string::npos) << output;
}

TEST_F(CheckContentTest, TheContentFolderIsFoundAboveTheExecutable)
{
    const fs::path executable = fs::path(HOLMS_SOURCE_DIR) / "build" / "somewhere" / "app" / "holms";
    const fs::path found = FindContentFolder(executable.string());
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(fs::is_directory(found / "scenes")) << found;
}

TEST_F(CheckContentTest, AStateMachineFileNamesItsUnknownActionTypeStatesAndEvent)
{
    Write("scenes/BrokenFlow.scene.json", R"({"objects": [{"name": "Flow", "components": [
  {"type": "StateMachine", "fields": {"fsmName": "Acts", "startState": "Prologue", "states": [
    {"name": "Intro", "transitions": [{"eventName": "introOver", "toState": "Act9"}],
     "actions": [{"type": "SetActt", "fields": {}},
                 {"type": "WaitWithBoost", "fields": {"finishEvent": "introOvre"}}]}]}}]}]})");
    std::string output;
    EXPECT_EQ(Check(copy, output), 1) << output;
    std::vector<std::string> flow;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with("scenes/BrokenFlow.scene.json: "))
            flow.push_back(line);
    }
    for (const char* named :
         {"unknown state-machine action type 'SetActt'", "the start state 'Prologue' does not exist",
          "event 'introOver' leads to unknown state 'Act9'",
          "action WaitWithBoost sends event 'introOvre', which no transition of the machine "
          "handles"})
    {
        const bool found =
            std::any_of(flow.begin(), flow.end(),
                        [&](const std::string& line) { return line.find(named) != std::string::npos; });
        EXPECT_TRUE(found) << named << "\n" << output;
    }
}
