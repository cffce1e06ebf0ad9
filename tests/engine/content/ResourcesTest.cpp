/*
 * Checks the store that turns files under the resources folder into shared assets. Each test
 * writes files into a temporary content folder, loads them by a path without extension and checks
 * the asset, the number of loaded assets or lookups, and what was reported. The store remembers
 * both loaded assets and absences between calls, so the order of writing, loading, unloading and
 * changing folders decides the result. Problems inside a file go to a ContentProblemCollector when
 * one is alive and to the log otherwise.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "engine/content/ContentProblem.h"
#include "engine/content/Resources.h"
#include "engine/core/AsyncOperation.h"
#include "tests/engine/content/ContentTestTypes.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using namespace contenttest;

namespace
{
class ResourcesTest : public ContentTest
{
};

// Its speed of 2.5 differs from the default of 1.0, so a test can tell a value read from the file
// from one that was never set.
const char* kSettings = R"({
    "type": "TestSettings",
    "fields": {"speed": 2.5, "count": 3, "label": "fast", "tint": [1, 0, 0, 1], "numbers": [1, 2, 3],
               "curve": {"keys": [[0, 0, 0, 1], [1, 1, 1, 0]]}}
})";
}  // namespace

TEST_F(ResourcesTest, DataAssetsLoadByTheirTypeNameOnce)
{
    Write("resources/TestSettings.asset.json", kSettings);
    auto* settings = Resources::Load<TestSettings>("TestSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->label, "fast");
    EXPECT_EQ(settings->tint, Color::Red());
    EXPECT_EQ(settings->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(settings->curve.Evaluate(0.5f), 0.5f);
    EXPECT_EQ(settings->afterLoadCount, 1);
    EXPECT_EQ(settings->GetName(), "TestSettings");
    EXPECT_EQ(settings->GetResourcePath(), "TestSettings");

    EXPECT_EQ(Resources::Load<TestSettings>("TestSettings"), settings) << "a loaded asset is shared";
    // Asking without a type, or for the base type, finds the same asset by its path and does not
    // make a second one.
    EXPECT_EQ(Resources::Load("TestSettings"), settings);
    EXPECT_EQ(Resources::Load<DataAsset>("TestSettings"), settings);
    EXPECT_EQ(settings->afterLoadCount, 1) << "loaded once";
    // Four requests have left one entry in the store.
    EXPECT_EQ(Resources::GetLoadedCount(), 1u);
}

TEST_F(ResourcesTest, AbsenceIsAnAnswerNotAnError)
{
    Write("resources/TestSettings.asset.json", kSettings);
    test::LogCapture log;
    EXPECT_EQ(Resources::Load("Missing"), nullptr);
    EXPECT_EQ(Resources::Load<TestSettings>("Folder/Missing"), nullptr);
    // The path has a data asset but no blueprint. The requested type decides which kind of file is
    // looked for, so this is a plain absence and stays silent.
    EXPECT_EQ(Resources::Load<Blueprint>("TestSettings"), nullptr) << "a file of another kind";
    EXPECT_EQ(Resources::Load<TextAsset>("TestSettings"), nullptr);
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    // The file is still on disk and has not been loaded as a TestSettings so far, so the null that
    // follows comes from having no folder.
    ContentFolder::SetRoot({});
    EXPECT_EQ(Resources::Load("TestSettings"), nullptr) << "no content folder: nothing is there";
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}

TEST_F(ResourcesTest, PathsThatLeaveTheFolderAreRefused)
{
    TempFolder outside;
    // The target outside is a valid asset, so a null from one of the links can't be put down to a
    // missing or broken file.
    outside.Write("Secret.asset.json", kSettings);
    Write("resources/Inside.asset.json", kSettings);
    std::filesystem::create_directories(folder.Path() / "resources" / "Links");
    // One link is a file and the other a whole folder. Both have names that lie inside resources,
    // so checking the text of the path alone would let them through.
    std::filesystem::create_symlink(outside.Path() / "Secret.asset.json",
                                    folder.Path() / "resources" / "Links" / "Escape.asset.json");
    std::filesystem::create_directory_symlink(outside.Path(), folder.Path() / "resources" / "Outside");

    const std::string escape =
        "../" + std::filesystem::relative(outside.Path(), folder.Path() / "resources").generic_string() +
        "/Secret";
    // Some of these, such as Links/../Inside and ./Inside, would lead to the existing file if they
    // were simply followed. They are refused for their form, just like the paths that really lead
    // outside.
    const std::string cases[] = {
        escape,           "../resources/Inside",
        "/etc/passwd",    "Links/../Inside",
        "a//b",           "a\\b",
        "./Inside",       "Links/Escape",
        "Outside/Secret", "",
    };
    for (const std::string& path : cases)
    {
        SCOPED_TRACE(path);
        // A new capture for each path, so that exactly one error is expected from each and a
        // silent refusal can't hide behind a noisy one.
        test::LogCapture log;
        EXPECT_EQ(Resources::Load(path), nullptr);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Describe();
    }
    test::LogCapture log;
    EXPECT_TRUE(Resources::LoadAll("Outside").empty());
    EXPECT_TRUE(Resources::LoadAll("..").empty());
    // One error for the linked folder and one for the parent folder.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();
    ASSERT_NE(Resources::Load("Inside"), nullptr) << "the folder itself still works";
}

TEST_F(ResourcesTest, BrokenDataAssetsAreReportedOnceWithTheirPlace)
{
    // When loads is false the whole file is rejected and Load returns null. When it is true the
    // asset exists in spite of the problem. An empty field means that the problem concerns the
    // file and not a place within it.
    struct Case
    {
        const char* name;
        const char* text;
        bool loads;
        const char* field;
        const char* messagePart;
    };
    // Each file has exactly one fault, because the loop expects exactly one problem. The first
    // five make the asset unusable; the others spoil only one field, list item or extra member.
    const Case cases[] = {
        {"Truncated", R"({"type": "TestSettings", "fields": {"speed": )", false, "", "not valid JSON"},
        {"NotAnObject", "[1, 2]", false, "", "expected a JSON object"},
        {"NoType", R"({"fields": {}})", false, "type", "names its type"},
        {"UnknownType", R"({"type": "Nope"})", false, "type", "'Nope' is not a data-asset type"},
        {"ComponentType", R"({"type": "Mover"})", false, "type", "is not a data-asset type"},
        {"WrongKind", R"({"type": "TestSettings", "fields": {"speed": "fast"}})", true, "TestSettings.speed",
         "expected a number"},
        {"UnknownField", R"({"type": "TestSettings", "fields": {"sped": 1}})", true, "TestSettings.sped",
         "not a stored field"},
        {"BadItem", R"({"type": "TestSettings", "fields": {"numbers": [1, "two"]}})", true,
         "TestSettings.numbers[1]", "expected"},
        {"IdInAsset", R"({"type": "TestSettings", "fields": {"other": 3}})", true, "TestSettings.other",
         "holds no objects"},
        {"MissingAsset", R"({"type": "TestSettings", "fields": {"other": "Nowhere"}})", true,
         "TestSettings.other", "no asset at the resource path \"Nowhere\""},
        {"EscapingReference", R"({"type": "TestSettings", "fields": {"other": "../x"}})", true,
         "TestSettings.other", "leads outside"},
        {"WrongTarget", R"({"type": "TestSettings", "fields": {"blueprint": "Good"}})", true,
         "TestSettings.blueprint", "is not a Blueprint"},
        {"UnknownMember", R"({"type": "TestSettings", "extra": 1})", true, "extra", "not a member"},
    };
    // Needed by the WrongTarget case: the path exists but holds a data asset, which gives a
    // different message from the missing path in MissingAsset.
    Write("resources/Good.asset.json", kSettings);
    for (const Case& c : cases)
        Write(std::string("resources/") + c.name + ".asset.json", c.text);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Made anew for each case and before the load, so the count of one belongs to this file
        // alone.
        ContentProblemCollector problems;
        auto* asset = Resources::Load<TestSettings>(c.name);
        EXPECT_EQ(asset != nullptr, c.loads);
        ASSERT_EQ(problems.Problems().size(), 1u) << problems.Describe();
        const ContentProblem& problem = problems.Problems()[0];
        EXPECT_EQ(problem.file, std::string("resources/") + c.name + ".asset.json");
        EXPECT_EQ(problem.field, c.field);
        EXPECT_NE(problem.message.find(c.messagePart), std::string::npos) << problem.ToString();
        if (asset && std::string(c.name) == "WrongKind")
        {
            EXPECT_EQ(asset->speed, 1.0f) << "a field of the wrong kind keeps its default";
        }
        // A failed file is not read again, and reports nothing more.
        Resources::Load<TestSettings>(c.name);
        EXPECT_EQ(problems.Problems().size(), 1u) << problems.Describe();
    }
}

TEST_F(ResourcesTest, ProblemsAreLoggedWhenNobodyCollects)
{
    // A fraction is not rounded to fit an integer field. It is reported as an error, and the asset
    // still loads.
    Write("resources/Bad.asset.json", R"({"type": "TestSettings", "fields": {"count": 1.5}})");
    // With no collector alive the same problem appears in the log, with the file, the object and
    // the field in its text.
    test::LogCapture log;
    ASSERT_NE(Resources::Load<TestSettings>("Bad"), nullptr);
    EXPECT_TRUE(log.ContainsPart(LogLevel::Error,
                                 "resources/Bad.asset.json: object 'TestSettings', field "
                                 "'TestSettings.count': "))
        << log.Describe();
}

TEST_F(ResourcesTest, AssetsReferToOtherAssetsEvenInACycle)
{
    // A names Sub/B and Sub/B names A, so neither can be complete before the other. Comparing
    // pointers below shows that following the circle does not produce a second A.
    Write("resources/A.asset.json",
          R"({"type": "TestSettings", "fields": {"other": "Sub/B", "blueprint": "Thing"}})");
    Write("resources/Sub/B.asset.json", R"({"type": "TestSettings", "fields": {"other": "A", "count": 2}})");
    Write("resources/Thing.blueprint.json", R"({"root": {"name": "Thing"}})");
    Write("resources/Self.asset.json", R"({"type": "TestSettings", "fields": {"other": "Self"}})");

    ContentProblemCollector problems;
    auto* a = Resources::Load<TestSettings>("A");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->other);
    EXPECT_EQ(a->other->count, 2);
    EXPECT_EQ(a->other->other.Get(), a) << "the cycle closes on the same asset";
    EXPECT_EQ(a->blueprint.Get(), Resources::Load<Blueprint>("Thing"));
    // The shortest cycle, an asset that names itself, must close in the same way.
    auto* self = Resources::Load<TestSettings>("Self");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->other.Get(), self);
    EXPECT_TRUE(problems.Problems().empty()) << problems.Describe();
}

TEST_F(ResourcesTest, BlueprintsAndTextFilesLoadAtTheirPaths)
{
    Write("resources/SingletonResources/DebugCamera.blueprint.json", R"({"root": {"name": "Camera"}})");
    Write("resources/Tables/Credits.csv", "name,role\nA,B\n");
    // A text file without an extension is found under its full name, while Credits.csv is asked
    // for without its .csv.
    Write("resources/Tables/Notes", "plain");

    auto* blueprint = Resources::Load<Blueprint>("SingletonResources/DebugCamera");
    ASSERT_NE(blueprint, nullptr);
    // The asset takes its name from the last part of the path. The name inside the file belongs to
    // the root object, so here the two differ.
    EXPECT_EQ(blueprint->GetName(), "DebugCamera");
    EXPECT_EQ(blueprint->GetRootEntry()["name"], "Camera");
    EXPECT_EQ(blueprint->GetFileLabel(), "resources/SingletonResources/DebugCamera.blueprint.json");

    auto* credits = Resources::Load<TextAsset>("Tables/Credits");
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->GetText(), "name,role\nA,B\n");
    ASSERT_NE(Resources::Load<TextAsset>("Tables/Notes"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/Notes")->GetText(), "plain");

    // Started only now, so the count below covers the NoRoot file alone. One file can give several
    // problems: this one lacks a root and has a name at its top level.
    ContentProblemCollector problems;
    Write("resources/NoRoot.blueprint.json", R"({"name": "x"})");
    EXPECT_EQ(Resources::Load<Blueprint>("NoRoot"), nullptr);
    EXPECT_EQ(problems.Problems().size(), 2u) << problems.Describe();
}

TEST_F(ResourcesTest, LoadAllTakesAFolderAndItsSubFoldersInPathOrder)
{
    // B is written before A, so the expected order can't come from the order in which the files
    // were made.
    Write("resources/Set/B.asset.json", R"({"type": "TestSettings", "fields": {"count": 2}})");
    Write("resources/Set/A.asset.json", R"({"type": "TestSettings", "fields": {"count": 1}})");
    Write("resources/Set/Deeper/C.asset.json", R"({"type": "TestSettings", "fields": {"count": 3}})");
    Write("resources/Set/Crate.blueprint.json", R"({"root": {"name": "Crate"}})");
    Write("resources/Other/D.asset.json", R"({"type": "TestSettings"})");

    std::vector<int> counts;
    // The typed form passes over the Crate blueprint and yields Set/A, Set/B and Set/Deeper/C,
    // whose counts are 1, 2 and 3.
    for (TestSettings* settings : Resources::LoadAll<TestSettings>("Set"))
        counts.push_back(settings->count);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    // Without a type the blueprint counts too, which makes four.
    EXPECT_EQ(Resources::LoadAll("Set").size(), 4u);
    // An empty path means the whole resources folder here, although Load refuses it: four files in
    // Set and one in Other.
    EXPECT_EQ(Resources::LoadAll("").size(), 5u);
    EXPECT_TRUE(Resources::LoadAll("Nowhere").empty());
}

TEST_F(ResourcesTest, InstancesMadeAtRunTimeLiveUntilDestroyed)
{
    DataAsset* made = Resources::CreateInstance("TestSettings");
    ASSERT_NE(dynamic_cast<TestSettings*>(made), nullptr);
    EXPECT_EQ(static_cast<TestSettings*>(made)->speed, 1.0f) << "from its defaults";
    // The tests below ask the handles and not the raw pointers, because a pointer says nothing
    // about whether its object still exists.
    Ref<DataAsset> handle(made);
    auto* typed = Resources::CreateInstance<TestSettings>();
    Ref<TestSettings> typedHandle(typed);
    // Instances without a file are counted in the store as well.
    EXPECT_EQ(Resources::GetLoadedCount(), 2u);

    // Destroy only marks the asset until the frame ends, while DestroyImmediate further down takes
    // effect before it returns.
    Object::Destroy(made);
    EXPECT_TRUE(handle) << "destruction waits for the end of the frame";
    Step();
    EXPECT_FALSE(handle);
    Object::DestroyImmediate(typed);
    EXPECT_FALSE(typedHandle);
    EXPECT_EQ(Resources::GetLoadedCount(), 0u);

    test::LogCapture log;
    // Mover is a known type but a component and not a data asset, so it is refused just like a
    // name nobody knows. Each refusal logs an error.
    EXPECT_EQ(Resources::CreateInstance("Mover"), nullptr);
    EXPECT_EQ(Resources::CreateInstance("Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ResourcesTest, UnloadingFreesTheAssetAndALaterLoadReadsTheFileAgain)
{
    Write("resources/TestSettings.asset.json", kSettings);
    auto* first = Resources::Load<TestSettings>("TestSettings");
    Ref<TestSettings> handle(first);
    // Changes only the shared asset in memory. The file keeps 2.5, which the second load brings
    // back.
    first->speed = 9.0f;
    // An explicit unload frees the asset even though a handle still refers to it; the handle turns
    // empty.
    Resources::UnloadAsset(first);
    EXPECT_FALSE(handle);
    auto* second = Resources::Load<TestSettings>("TestSettings");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->speed, 2.5f) << "run-time changes go with the unloaded asset";

    Ref<TestSettings> again(second);
    // Unlike UnloadAsset, this spares the asset that is still held. Its operation is checked for
    // completion after one frame.
    auto operation = Resources::UnloadUnusedAssets();
    ASSERT_NE(operation, nullptr);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(again) << "assets in use are never unloaded behind a holder's back";

    ResetWorld();
    EXPECT_FALSE(again) << "a reset empties the store";
    EXPECT_EQ(Resources::GetLoadedCount(), 0u);
}

TEST_F(ResourcesTest, AnAbsenceIsLookedForOnceAndNothingIsLogged)
{
    test::LogCapture log;
    // The counter keeps running for the life of the store, so only the difference from this value
    // is meaningful.
    const size_t before = Resources::GetFileLookupCount();
    // Two hundred requests cost four lookups: one for the typed path, and three for the untyped
    // one, which could be any of three kinds of file. Later rounds are answered from the
    // remembered absences.
    for (int i = 0; i < 100; ++i)
    {
        ASSERT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr);
        ASSERT_EQ(Resources::Load("Folder/Missing"), nullptr);
    }
    EXPECT_EQ(Resources::GetFileLookupCount() - before, 1u + 3u)
        << "one look for the data asset, one for each kind of any asset";
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    // A refusal is not an absence: it is logged at every ask.
    TempFolder outside;
    outside.Write("Secret.asset.json", kSettings);
    std::filesystem::create_directories(folder.Path() / "resources");
    std::filesystem::create_symlink(outside.Path() / "Secret.asset.json",
                                    folder.Path() / "resources" / "Escape.asset.json");
    // The same path is asked for twice and gives two errors, so a refusal is not remembered the
    // way an absence is.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Resources::Load("Escape"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Describe();
}

// A file that appears after the store found none is seen once something that can make it appear has
// happened, and not before.
TEST_F(ResourcesTest, AFileAddedLaterIsFoundOnceTheFolderIsSetAgainOrTheStoreIsEmptied)
{
    // Each entry pairs a label with one action that must make the store forget its absences. The
    // lambdas capture nothing, which lets them convert to plain function pointers, and they
    // receive the test's folder as an argument.
    const std::pair<const char*, void (*)(const std::filesystem::path&)> cases[] = {
        {"the folder is set again", [](const std::filesystem::path& root) { ContentFolder::SetRoot(root); }},
        {"the store is emptied", [](const std::filesystem::path&) { Resources::UnloadAll(); }},
        {"the engine is reset",
         [](const std::filesystem::path& root)
         {
             Engine::Reset();
             ContentFolder::SetRoot(root);
         }},
        {"another folder was used for a while",
         [](const std::filesystem::path&)
         {
             TempFolder other;
             // Declared after the temporary folder, so it is destroyed first and the original
             // folder is back in place before the other one is removed.
             ContentFolder::Scope scope(other.Path());
             EXPECT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr);
         }},
        {"the folder is listed",
         [](const std::filesystem::path&) { EXPECT_EQ(Resources::LoadAll("").size(), 1u); }},
    };
    for (const auto& [name, makeItAppear] : cases)
    {
        SCOPED_TRACE(name);
        folder.Remove("resources/TestSettings.asset.json");
        // Without this, the asset loaded in the previous round would still be returned, and the
        // absence that the round starts from could not be set up.
        Resources::UnloadAll();
        ASSERT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr);
        Write("resources/TestSettings.asset.json", kSettings);
        // The file exists by now and is still not found. This proves that the action below, and
        // not the writing of the file, makes it visible.
        EXPECT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr) << "the absence is remembered";
        makeItAppear(folder.Path());
        auto* settings = Resources::Load<TestSettings>("TestSettings");
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->speed, 2.5f);
    }
}

TEST_F(ResourcesTest, AnAssetAbsentFromOneFolderIsFoundInAnother)
{
    ASSERT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr);
    TempFolder other;
    other.Write("resources/TestSettings.asset.json", kSettings);
    {
        // For the length of this block the other folder is the content folder. The absence noted
        // for the first folder must not be applied to it.
        ContentFolder::Scope scope(other.Path());
        EXPECT_NE(Resources::Load<TestSettings>("TestSettings"), nullptr);
    }
    // Drops the copy loaded from the other folder, so that the last request has to be answered
    // from the home folder, where the file never existed.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::Load<TestSettings>("TestSettings"), nullptr) << "and absent again back home";
}
