/*
 * Tests CheckContent, which examines a content folder and returns a list of problems together with
 * counts of what it found. The tests write a small valid folder, or that folder with faults put
 * in, and compare the file, object and field that a problem names. They also hold the check to
 * leaving no trace: no lifecycle call recorded, no scene open and the content root as it was.
 * TakeCalls empties the shared call list as it reads it, so each reading covers what ran since the
 * one before.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/ContentCheck.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTestTypes.h"

using namespace engine;
using namespace contenttest;

namespace
{
// One file to write, with its path relative to the content folder. The text is a std::string and
// not a literal because some cases build theirs with Nested or ManyEmptyLists.
struct File
{
    const char* path;
    std::string text;
};

// A small valid folder: a scene whose objects refer to each other and to assets, a blueprint, a data
// asset and a table.
const std::vector<File> kValid = {
    {"scenes/Main.scene.json", R"({"objects": [
        {"id": 1, "name": "Main", "components": [
            {"type": "Mover", "id": 2, "fields": {"partner": 4, "settings": "TestSettings", "spawn": "Crate"}},
            {"type": "Marker", "id": 3, "fields": {"pace": "Walk", "colour": "#FF0000FF"}}]},
        {"name": "Second", "components": [{"type": "Mover", "id": 4, "fields": {"partner": 2, "target": 1}}]}
    ]})"},
    {"resources/Crate.blueprint.json",
     R"({"root": {"name": "Crate", "components": [{"type": "Spawner", "fields": {"blueprint": "Crate"}}]}})"},
    {"resources/TestSettings.asset.json", R"({"type": "TestSettings", "fields": {"other": "TestSettings"}})"},
    {"resources/Tables/Names.csv", "a,b\n"},
    {"README.md", "not content"},
};

class ContentCheckTest : public ContentTest
{
protected:
    void WriteAll(const std::vector<File>& files)
    {
        for (const File& file : files)
            Write(file.path, file.text);
    }
};

// Puts one problem on each line, for the message of a failed expectation.
std::string Describe(const ContentCheckResult& result)
{
    std::string text;
    for (const ContentProblem& problem : result.problems)
        text += problem.ToString() + "\n";
    return text;
}

// Builds a scene of objects nested in each other; a depth of 2 gives {"objects": [{"name": "n",
// "children": [{"name": "n", "children": []}]}]}. The brackets balance at any depth, so the JSON
// is well formed and a refusal can only come from how deep it goes.
std::string Nested(int depth)
{
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i)
        text += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i)
        text += "]}";
    return text + "]}";
}

// A document of 9 MB that would take gigabytes once parsed (each empty list is a value and a heap block).
std::string ManyEmptyLists(int count)
{
    std::string text = R"({"type": "TestSettings", "fields": {"pace": [)";
    // Each list adds at most three characters, ",[]", and the spare 8 cover the closing "]}}", so
    // the text grows without reallocating. The cast comes before the multiplication's result can
    // overflow an int.
    text.reserve(text.size() + 3 * static_cast<size_t>(count) + 8);
    for (int i = 0; i < count; ++i)
        text += i == 0 ? "[]" : ",[]";
    return text + "]}}";
}
}  // namespace

TEST_F(ContentCheckTest, AValidFolderHasNoProblemsAndRunsNoBehaviour)
{
    WriteAll(kValid);
    const ContentCheckResult result = CheckContent(folder.Path());
    EXPECT_TRUE(result.problems.empty()) << Describe(result);
    EXPECT_EQ(result.scenes, 1);
    EXPECT_EQ(result.blueprints, 1);
    EXPECT_EQ(result.dataAssets, 1);
    // Of the table and the README just one is counted here, and neither is a problem, although a
    // stray file under scenes would be.
    EXPECT_EQ(result.otherFiles, 1);
    // Mover writes to the call list in Awake, Start and OnDestroy, so an empty list shows that the
    // check did not bring the scene's two Movers to life. Waking the Crate's Spawner would be
    // worse, since it would copy the Crate again and again.
    EXPECT_TRUE(TakeCalls().empty()) << "nothing wakes: the self-copying blueprint is never copied";
    EXPECT_EQ(SceneManager::GetSceneCount(), 0) << "the check leaves no scene open";
    EXPECT_EQ(Resources::GetLoadedCount(), 0u);
    // The set-up made this folder the content root, and the comparison uses the canonical path
    // because that is the form GetRoot returns.
    EXPECT_EQ(ContentFolder::GetRoot(), std::filesystem::canonical(folder.Path()))
        << "the folder is put back";
}

TEST_F(ContentCheckTest, MalformedContentIsReportedWithItsPlaceAndNeverCrashes)
{
    // The file, object and field must match exactly, while messagePart need only occur in the
    // message. The object is a path of names from the root, such as "Main/Kid", or the asset's
    // name. The field is "Type.field" for a stored field and the member's own name, such as
    // "children", for other parts of an entry. Faults of a whole file leave both blank.
    struct Case
    {
        const char* name;
        std::vector<File> files;
        const char* file;
        const char* object;
        const char* field;
        const char* messagePart;
    };
    // A case lists just the files that differ from kValid. Most replace a valid file of the same
    // path, as the broken versions of scenes/Main.scene.json do; others, such as
    // resources/Odd.asset.json, are added beside the valid ones.
    const Case cases[] = {
        {"truncated scene",
         {{"scenes/Main.scene.json", R"({"objects": [{"name": "Main", )"}},
         "scenes/Main.scene.json",
         "",
         "",
         "not valid JSON"},
        {"empty blueprint file",
         {{"resources/Crate.blueprint.json", ""}},
         "resources/Crate.blueprint.json",
         "",
         "",
         "not valid JSON"},
        {"truncated data asset",
         {{"resources/TestSettings.asset.json", R"({"type": "TestSet)"}},
         "resources/TestSettings.asset.json",
         "",
         "",
         "not valid JSON"},
        {"bytes that are not text",
         {{"scenes/Main.scene.json", "{\"objects\": [{\"name\": \"\xff\xfe\"}]}"}},
         "scenes/Main.scene.json",
         "",
         "",
         "not valid JSON"},
        {"nesting beyond any scene",
         {{"scenes/Main.scene.json", Nested(400)}},
         "scenes/Main.scene.json",
         "",
         "",
         "not valid JSON"},
        {"a field of the wrong kind",
         {{"scenes/Main.scene.json",
           R"({"objects": [{"name": "Main", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Mover.speed",
         "expected a number"},
        {"an entry member of the wrong kind",
         {{"scenes/Main.scene.json", R"({"objects": [{"name": "Main", "children": 3}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "children",
         "expected an array"},
        {"objects that are not a list",
         {{"scenes/Main.scene.json", R"({"objects": {"name": "Main"}})"}},
         "scenes/Main.scene.json",
         "",
         "objects",
         "expected an array"},
        {"an unknown component type",
         {{"scenes/Main.scene.json",
           R"({"objects": [{"name": "Main", "children": [{"name": "Kid", "components": [{"type": "Ghost"}]}]}]})"}},
         "scenes/Main.scene.json",
         "Main/Kid",
         "components[0].type",
         "'Ghost' is not a component type"},
        {"an unknown field",
         {{"resources/Crate.blueprint.json",
           R"({"root": {"name": "Crate", "components": [{"type": "Mover", "fields": {"sped": 1}}]}})"}},
         "resources/Crate.blueprint.json",
         "Crate",
         "Mover.sped",
         "not a stored field"},
        {"an unknown enumeration name",
         {{"scenes/Main.scene.json",
           R"({"objects": [{"name": "Main", "components": [{"type": "Marker", "fields": {"pace": "Sprint"}}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Marker.pace",
         "not one of the names Idle, Walk, Run"},
        {"an unknown id",
         {{"scenes/Main.scene.json",
           R"({"objects": [{"name": "Main", "components": [{"type": "Mover", "fields": {"partner": 77}}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Mover.partner",
         "no object or component of this file has the id 77"},
        {"an id used twice",
         {{"scenes/Main.scene.json", R"({"objects": [{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})"}},
         "scenes/Main.scene.json",
         "B",
         "id",
         "used twice"},
        {"a reference to the wrong type",
         {{"scenes/Main.scene.json", R"({"objects": [{"name": "Main", "components": [
              {"type": "Mover", "fields": {"partner": 5}}, {"type": "Marker", "id": 5}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Mover.partner",
         "is not a Mover"},
        {"an unknown asset path",
         {{"scenes/Main.scene.json",
           R"({"objects": [{"name": "Main", "components": [{"type": "Mover", "fields": {"settings": "Nope"}}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Mover.settings",
         "no asset at the resource path \"Nope\""},
        {"a path that tries to leave the folder",
         {{"scenes/Main.scene.json", R"({"objects": [{"name": "Main", "components": [
              {"type": "Mover", "fields": {"settings": "../../../../etc/passwd"}}]}]})"}},
         "scenes/Main.scene.json",
         "Main",
         "Mover.settings",
         "leads outside the content folder"},
        {"an absolute asset path",
         {{"resources/TestSettings.asset.json",
           R"({"type": "TestSettings", "fields": {"other": "/etc/passwd"}})"}},
         "resources/TestSettings.asset.json",
         "TestSettings",
         "TestSettings.other",
         "absolute"},
        {"an unknown data-asset type",
         {{"resources/Odd.asset.json", R"({"type": "Mover"})"}},
         "resources/Odd.asset.json",
         "",
         "type",
         "'Mover' is not a data-asset type"},
        {"a blueprint without a root",
         {{"resources/Crate.blueprint.json", R"({"objects": []})"}},
         "resources/Crate.blueprint.json",
         "",
         "root",
         "needs its root object"},
        {"a stray file among the scenes",
         {{"scenes/notes.json", "{}"}},
         "scenes/notes.json",
         "",
         "",
         "not a scene file"},
        {"a data asset whose parsed document would take gigabytes",
         {{"resources/TestSettings.asset.json", ManyEmptyLists(3'000'000)}},
         "resources/TestSettings.asset.json",
         "",
         "",
         "more than a document may take"},
        {"a scene in a sub-folder",
         {{"scenes/Old/Main.scene.json", "{}"}},
         "scenes/Old/Main.scene.json",
         "",
         "",
         "not a scene file"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's faulty files from showing up in the next.
        TempFolder caseFolder;
        for (const File& file : kValid)
            caseFolder.Write(file.path, file.text);
        // The case's files go in after the valid ones, so that the faulty text is what remains
        // where both have the same path.
        for (const File& file : c.files)
            caseFolder.Write(file.path, file.text);
        const ContentCheckResult result = CheckContent(caseFolder.Path());
        ASSERT_FALSE(result.problems.empty());
        // The expected problem may be one of several, because a fault can have consequences
        // elsewhere: the scene's spawn field, for instance, still names the Crate when the Crate's
        // file is broken.
        bool found = false;
        for (const ContentProblem& problem : result.problems)
        {
            found =
                found || (problem.file == c.file && problem.object == c.object && problem.field == c.field &&
                          problem.message.find(c.messagePart) != std::string::npos);
        }
        EXPECT_TRUE(found) << Describe(result);
        // Checked in each pass, since a check that gives up halfway through a faulty file must
        // also close what it opened and wake nothing.
        EXPECT_EQ(SceneManager::GetSceneCount(), 0);
        EXPECT_TRUE(TakeCalls().empty());
    }
}

TEST_F(ContentCheckTest, CyclesBetweenBlueprintsAndAssetsAreFine)
{
    WriteAll(kValid);
    // A and B spawn each other, and X and Y refer to each other. X also names A, so the blueprint
    // cycle is reached from an asset as well. A check that followed references without noting
    // where it had been would not come to an end.
    Write("resources/A.blueprint.json",
          R"({"root": {"name": "A", "components": [{"type": "Mover", "fields": {"spawn": "B"}}]}})");
    Write("resources/B.blueprint.json",
          R"({"root": {"name": "B", "components": [{"type": "Mover", "fields": {"spawn": "A"}}]}})");
    Write("resources/X.asset.json",
          R"({"type": "TestSettings", "fields": {"other": "Y", "blueprint": "A"}})");
    Write("resources/Y.asset.json", R"({"type": "TestSettings", "fields": {"other": "X"}})");
    const ContentCheckResult result = CheckContent(folder.Path());
    EXPECT_TRUE(result.problems.empty()) << Describe(result);
    // The Crate from kValid, A and B: being part of a cycle does not make a blueprint count twice.
    EXPECT_EQ(result.blueprints, 3);
}

TEST_F(ContentCheckTest, LinksOutOfTheFolderAreProblems)
{
    WriteAll(kValid);
    // A second temporary folder serves as the place outside, so the link targets exist and are
    // refused for where they lie.
    TempFolder outside;
    outside.Write("Secret.asset.json", R"({"type": "TestSettings"})");
    std::filesystem::create_symlink(outside.Path() / "Secret.asset.json",
                                    folder.Path() / "resources" / "Secret.asset.json");
    // The linked folder holds a data asset of its own, yet just the link is reported below: the
    // check does not go on to list what lies behind it.
    std::filesystem::create_directory_symlink(outside.Path(), folder.Path() / "resources" / "Elsewhere");
    // This target would lie inside the content folder but does not exist, so a link that leads
    // nowhere is a problem too.
    std::filesystem::create_symlink(folder.Path() / "nothing-here",
                                    folder.Path() / "resources" / "Dangling.csv");
    const ContentCheckResult result = CheckContent(folder.Path());
    // The count has to be settled before the entries are indexed. They are expected in order of
    // path, Dangling, Elsewhere, Secret, and not in the order in which the links were made.
    ASSERT_EQ(result.problems.size(), 3u) << Describe(result);
    EXPECT_EQ(result.problems[0].file, "resources/Dangling.csv");
    EXPECT_EQ(result.problems[1].file, "resources/Elsewhere");
    EXPECT_EQ(result.problems[2].file, "resources/Secret.asset.json");
    EXPECT_NE(result.problems[2].message.find("leads outside"), std::string::npos);
}

TEST_F(ContentCheckTest, AMissingFolderIsAProblem)
{
    // A folder that is absent yields an ordinary result with one problem in it, so a caller
    // handles it like any other finding.
    const ContentCheckResult result = CheckContent(folder.Path() / "absent");
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_NE(result.problems[0].message.find("no content folder"), std::string::npos);
}
