/*
 * Checks that blueprints listed in a content asset are made during the first scene load of a
 * launch and stay in the persistent scene across later loads. The fixture writes small scenes as
 * content; a test adds what it needs, loads a scene and then inspects the persistent roots, the
 * log or the open scenes. Content has to be written before the load that uses it. A separate test
 * covers the globals scene registering itself with the level catalogue.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneQueries.h"
#include "engine/core/StartupHooks.h"
#include "flow/GameStateManager.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/scenes/GlobalGameBlueprints.h"
#include "flow/scenes/GlobalsSceneControl.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/support/LogCapture.h"

namespace
{
class GlobalGameBlueprintsTest : public FlowContentTest
{
protected:
    void SetUp() override
    {
        FlowContentTest::SetUp();
        WriteScene("Boot", R"({"objects": [{"name": "Loader"}]})");
        WriteScene("Other");
    }

    // Lists root objects only, keeping duplicates. Comparing the result with a one-element vector
    // therefore also fails when a blueprint has been made twice.
    static std::vector<std::string> PersistentNames()
    {
        std::vector<std::string> names;
        for (engine::GameObject* root : engine::SceneManager::GetPersistentScene().GetRootGameObjects())
            names.push_back(root->GetName());
        return names;
    }
};
}  // namespace

TEST_F(GlobalGameBlueprintsTest, TheListedBlueprintsAreMadeOnceALaunchRightAfterTheFirstSceneHasLoaded)
{
    WriteResource("Persistent/GameState.blueprint.json",
                  R"({"root": {"name": "GameState", "components": [{"type": "GameStateManager"}]}})");
    WriteResource(
        "GlobalGameBlueprints.asset.json",
        R"({"type": "GlobalGameBlueprints", "fields": {"createBlueprintOnLoad": ["Persistent/GameState"]}})");

    ASSERT_TRUE(engine::SceneLoader::LoadScene("Boot"));
    EXPECT_EQ(PersistentNames(), std::vector<std::string>{"GameState"}) << "made inside the first load";
    auto* state = engine::FindObjectOfType<holms::GameStateManager>();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(holms::GameStateManager::instance(), state) << "woken with the scene, not yet started";

    ASSERT_TRUE(engine::SceneLoader::LoadScene("Other"));
    // A frame passes before the comparison, so a second copy made on the frame after the load
    // would be seen as well.
    Step();
    EXPECT_EQ(PersistentNames(), std::vector<std::string>{"GameState"}) << "once a launch, kept across loads";

    ResetWorld();  // a new launch
    // The root is set again before the load, so the second launch finds the same asset and makes
    // its own GameState.
    engine::ContentFolder::SetRoot(folder.Path());
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Other"));
    EXPECT_EQ(PersistentNames(), std::vector<std::string>{"GameState"});
}

TEST_F(GlobalGameBlueprintsTest, WithoutTheAssetNothingIsMadeAndNothingIsLogged)
{
    engine::test::LogCapture log;
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Boot"));
    // Without this check the test would also pass if the startup hooks had never run at all.
    EXPECT_TRUE(engine::StartupHooks::HaveRun());
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    EXPECT_TRUE(PersistentNames().empty());
}

TEST_F(GlobalGameBlueprintsTest, TheGlobalsSceneTellsTheCatalogueItIsOpen)
{
    flowtest::Catalogue catalogue;
    catalogue.list->Init();
    WriteScene("Globals",
               R"({"objects": [{"name": "Globals", "components": [{"type": "GlobalsSceneControl"}]}]})");
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Globals", engine::LoadSceneMode::Additive));
    holms::LevelSequenceList::EnsureHasLoadedGlobals();  // already registered: no second copy
    int globals = 0;
    // Counts by name over all open scenes: a second additive copy would give 2, and a globals
    // scene that failed to stay open would give 0.
    for (int i = 0; i < engine::SceneManager::GetSceneCount(); ++i)
        globals += engine::SceneManager::GetSceneAt(i).GetName() == "Globals" ? 1 : 0;
    EXPECT_EQ(globals, 1);
}
