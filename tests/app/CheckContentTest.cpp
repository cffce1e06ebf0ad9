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

// The input scripts are content too: one that a run would refuse is a problem of its file, named by the
// event and field, and a stray file in input/ is named.
TEST_F(CheckContentTest, ABrokenInputScriptIsAProblemOfItsFile)
{
    Write("input/Holm_Demo.input.json",
          R"({"events": [{"frame": 3, "press": "pad:Nothing"}, {"frame": 1}]})");
    Write("input/notes.txt", "where the scripts go");
    std::string output;
    EXPECT_EQ(Check(copy, output), 1) << output;
    EXPECT_NE(output.find("input/Holm_Demo.input.json: field 'events[0]"), std::string::npos) << output;
    EXPECT_NE(output.find("input/Holm_Demo.input.json: field 'events[1]"), std::string::npos) << output;
    EXPECT_NE(output.find("input/notes.txt: not an input script"), std::string::npos) << output;

    std::string shipped;
    ASSERT_EQ(Check(Shipped(), shipped), 0) << shipped;
    EXPECT_NE(shipped.find(" data assets, 8 input scripts, "), std::string::npos) << shipped;
}

// `cmake --install` puts the executable in <prefix>/bin and the content in <prefix>/share/holms/content.
TEST_F(CheckContentTest, AnInstalledExecutableFindsTheInstalledContent)
{
    const fs::path prefix = copy.string() + ".installed";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / kInstalledContentFolder / "scenes");
    // Run from a folder without content of its own, as an installed program is.
    const fs::path before = fs::current_path();
    fs::current_path(prefix);
    const fs::path found = FindContentFolder((prefix / "bin" / "holms").string());
    fs::current_path(before);
    EXPECT_EQ(found, prefix / kInstalledContentFolder);
    fs::remove_all(prefix);
}
