#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CheckContent.h"
#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/UnplacedTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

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
        fs::copy(Shipped(), copy.Path(), fs::copy_options::recursive);
    }

    static fs::path Shipped() { return fs::path(HOLMS_SOURCE_DIR) / "content"; }

    void Write(const std::string& relative, const std::string& text) const { copy.Write(relative, text); }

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

    engine::test::TempFolder copy{"holms-check"};
};
}  // namespace

TEST_F(CheckContentTest, TheShippedContentHasNoProblem)
{
    std::string output;
    EXPECT_EQ(Check(Shipped(), output), 0) << output;
    EXPECT_NE(output.find(" is fine ("), std::string::npos) << output;
    // Besides the summary only the dry run's warnings and the types no content places, which are
    // reported without failing the check.
    std::istringstream lines(output);
    int others = 0;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(" is fine (") == std::string::npos &&
            line.find(": dry run: warning: ") == std::string::npos &&
            !line.starts_with("check-content: the dry run logged ") &&
            !line.starts_with("check-content: no content places ") &&
            line.find(" placed by no content and not among the types that cannot run here") ==
                std::string::npos)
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
    EXPECT_EQ(Check(copy.Path(), output), 1) << output;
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
    EXPECT_EQ(seen[3], "check-content: 3 problems in " + copy.Path().generic_string());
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
    EXPECT_EQ(Check(copy.Path(), output), 1) << output;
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
    EXPECT_EQ(Check(copy.Path(), output), 1) << output;
    EXPECT_NE(output.find("input/Holm_Demo.input.json: field 'events[0]"), std::string::npos) << output;
    EXPECT_NE(output.find("input/Holm_Demo.input.json: field 'events[1]"), std::string::npos) << output;
    EXPECT_NE(output.find("input/notes.txt: not an input script"), std::string::npos) << output;

    std::string shipped;
    ASSERT_EQ(Check(Shipped(), shipped), 0) << shipped;
    // Every shipped script is read, none skipped.
    int scripts = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Shipped() / "input"))
        scripts += entry.path().filename().string().ends_with(".input.json") ? 1 : 0;
    EXPECT_NE(shipped.find(" data assets, " + std::to_string(scripts) + " input scripts, "),
              std::string::npos)
        << shipped;
}

// `cmake --install` puts the executable in <prefix>/bin and the content in <prefix>/share/holms/content.
TEST_F(CheckContentTest, AnInstalledExecutableFindsTheInstalledContent)
{
    const fs::path prefix = copy.Path().string() + ".installed";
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

namespace
{
// The "no content places" lines of a check's output, as "folder name (kind)".
std::vector<std::string> UnplacedLines(const std::string& output)
{
    std::vector<std::string> listed;
    std::istringstream lines(output);
    const std::string prefix = "check-content: no content places ";
    for (std::string line; std::getline(lines, line);)
    {
        if (line.starts_with(prefix))
            listed.push_back(line.substr(prefix.size()));
    }
    return listed;
}
}  // namespace

// A type leaves the listing once a scene places it as a component, a data asset file has its type or a
// state's action is of it; the types that cannot run here are never listed.
TEST_F(CheckContentTest, TypesThatNoContentPlacesAreListedByFolderUntilContentPlacesThem)
{
    // The shipped content places nearly every type, so the copy loses the two gyms that alone place the
    // physics gym's colliders and joints and the map gym's readout actions.
    for (const char* gym : {"Gym_Map", "Gym_PhysicsShapes"})
    {
        fs::remove(copy.Path() / "scenes" / (std::string(gym) + ".scene.json"));
        fs::remove(copy.Path() / "input" / (std::string(gym) + ".input.json"));
    }
    std::string output;
    ASSERT_EQ(Check(copy.Path(), output), 0) << output;
    const std::vector<std::string> before = UnplacedLines(output);
    ASSERT_FALSE(before.empty()) << output;
    for (const TypeNotRunHere& type : TypesNotRunHere())
    {
        for (const std::string& line : before)
            EXPECT_EQ(line.find(" " + std::string(type.name) + " ("), std::string::npos) << line;
    }

    // One of each kind that the shipped content leaves unplaced, as the listing names it.
    std::string component;
    std::string dataAsset;
    std::string action;
    for (const std::string& line : before)
    {
        const size_t space = line.find(' ');
        const size_t open = line.find(" (", space + 1);
        ASSERT_NE(space, std::string::npos) << line;
        ASSERT_NE(open, std::string::npos) << line;
        const std::string name = line.substr(space + 1, open - space - 1);
        const std::string kind = line.substr(open);
        if (kind == " (component)" && component.empty())
            component = name;
        else if (kind == " (data asset)" && dataAsset.empty())
            dataAsset = name;
        else if (kind == " (state-machine action)" && action.empty())
            action = name;
    }
    ASSERT_FALSE(component.empty()) << output;
    std::string components = R"({"type": ")" + component + R"("})";
    if (!action.empty())
        components += R"(, {"type": "StateMachine", "fields": {"fsmName": "Check", "states": [
            {"name": "Only", "actions": [{"type": ")" +
                      action + R"("}]}]}})";
    Write("scenes/Placing.scene.json",
          R"({"objects": [{"name": "Placed", "components": [)" + components + "]}]}");
    if (!dataAsset.empty())
        Write("resources/Placing/Placed.asset.json", R"({"type": ")" + dataAsset + R"("})");

    // The placed types are read as content; whatever they log in the dry run is not this test's concern.
    Check(copy.Path(), output);
    const std::vector<std::string> after = UnplacedLines(output);
    for (const std::string& placed : {component, dataAsset, action})
    {
        if (placed.empty())
            continue;
        for (const std::string& line : after)
            EXPECT_EQ(line.find(" " + placed + " ("), std::string::npos) << line;
    }
    EXPECT_EQ(after.size() + 1 + (dataAsset.empty() ? 0 : 1) + (action.empty() ? 0 : 1), before.size())
        << output;
}

// Every type on the list of those that cannot run here is registered, named once, in order, and says
// why.
TEST_F(CheckContentTest, TheTypesThatCannotRunHereAreRegisteredSortedAndGiveTheirReason)
{
    holms::app::RegisterGameTypes();
    std::string previous;
    for (const TypeNotRunHere& type : TypesNotRunHere())
    {
        SCOPED_TRACE(std::string(type.name));
        const bool registered = engine::TypeRegistry::Find(type.name) != nullptr ||
                                engine::FsmActionRegistry::Find(type.name) != nullptr;
        EXPECT_TRUE(registered);
        EXPECT_LT(previous, std::string(type.name));
        EXPECT_FALSE(type.reason.empty());
        previous = std::string(type.name);
    }
}

// Every type that the game's folders register is placed by the shipped content (on the road or in a gym
// scene) or listed among the types that cannot run here.
TEST_F(CheckContentTest, TheShippedContentPlacesEveryTypeOfTheGamesFolders)
{
    std::string output;
    ASSERT_EQ(Check(Shipped(), output), 0) << output;
    for (const std::string& line : UnplacedLines(output))
    {
        for (const char* folder :
             {"audio ", "camera ", "characters ", "flow ", "foundation ", "input ", "interaction ",
              "platform ", "rendering ", "splines ", "stagetime ", "ui "})
            EXPECT_FALSE(line.starts_with(folder)) << line;
    }
}
