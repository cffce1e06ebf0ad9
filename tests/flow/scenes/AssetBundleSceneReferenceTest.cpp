/*
 * Checks how scene references, the bundle manager and two resource-holding components behave when
 * asset bundles are not in use. Scene loads run as routines on a host component and are followed
 * frame by frame. The bundle events are raised by hand with local bundle records, so the reference
 * counts can be read directly.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/scenes/AssetBundleSceneReference.h"
#include "flow/scenes/ContentBundleManager.h"
#include "flow/scenes/KeepAssetBundlesLoaded.h"
#include "flow/scenes/LoadResources.h"
#include "tests/flow/FlowContentFixture.h"
#include "tests/support/LogCapture.h"

namespace
{
// Adds nothing to its base; it gives the tests a component to start routines on.
class Host : public engine::Behaviour
{
};

class AssetBundleSceneReferenceTest : public FlowContentTest
{
};
}  // namespace

TEST_F(AssetBundleSceneReferenceTest, WithoutBundlesTheSceneLoadsAdditivelyByNameAndTheRoutineEndsWithIt)
{
    WriteScene("Holm_A");
    // A scene that is already open shows whether the load is additive, since a single load would
    // close it.
    engine::SceneManager::CreateScene("Open");
    holms::AssetBundleSceneReference reference;
    reference.sceneName = "Holm_A";
    reference.guid = "1";
    reference._assetBundleName = "holm_a";
    EXPECT_FALSE(reference.HasAssetBundle());
    // The text form is the bundle's name, not the scene's.
    EXPECT_EQ(reference.ToString(), "holm_a");
    EXPECT_EQ(reference.LoadAssetBundle(), nullptr);
    EXPECT_EQ(reference.loadedBundle(), nullptr);

    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    engine::RoutineHandle routine = host->StartRoutine(reference.LoadSceneBundleAsync(true));
    EXPECT_TRUE(routine.IsRunning());
    int frames = 0;
    // The limit of 20 frames turns a routine that never ends into a failed check below instead of
    // an endless loop.
    while (routine.IsRunning() && frames < 20)
    {
        Step();
        ++frames;
        // The routine may end only once the scene is there.
        if (!reference.IsSceneOpen())
        {
            EXPECT_TRUE(routine.IsRunning()) << "frame " << frames;
        }
    }
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(reference.IsSceneOpen());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Open").IsValid()) << "additive keeps the open scenes";
}

TEST_F(AssetBundleSceneReferenceTest, ARoutineForASceneTheEngineCannotLoadEndsAtOnce)
{
    holms::AssetBundleSceneReference reference;
    reference.sceneName = "Missing";
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    engine::test::LogCapture log;
    // Starting a routine runs it up to its first wait. With no scene to wait for it is over before
    // any frame has been stepped.
    EXPECT_FALSE(host->StartRoutine(reference.LoadSceneBundleAsync(false)).IsRunning());
}

TEST(ContentBundleManager, ReportsNothingInProgressWithoutBundles)
{
    EXPECT_FALSE(holms::ContentBundleManager::UseAssetBundles);
    EXPECT_EQ(holms::ContentBundleManager::GetInProgressOperations(), 0);
    EXPECT_EQ(holms::ContentBundleManager::EstimateFullProgress(), 0.0f);
}

TEST_F(AssetBundleSceneReferenceTest, KeepLoadedTakesOneReferencePerListingUntilDestroyed)
{
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<holms::KeepAssetBundlesLoaded>();
    // "shared" is listed twice and so takes two references: its count goes from 1 to 3. The
    // unlisted bundle stays at 1.
    keeper->bundlesToKeepLoaded = {"shared", "other", "shared"};
    holms::LoadedAssetBundle shared{"shared", 1};
    holms::LoadedAssetBundle unlisted{"unlisted", 1};
    holms::ContentBundleManager::OnAssetBundleLoaded.Raise("shared", &shared);
    holms::ContentBundleManager::OnAssetBundleLoaded.Raise("unlisted", &unlisted);
    EXPECT_EQ(shared.m_ReferencedCount, 3);
    EXPECT_EQ(unlisted.m_ReferencedCount, 1);

    // The destruction takes effect during the next frame. After it the same event adds nothing,
    // and the references taken earlier are not given back to the record.
    engine::Object::Destroy(keeper->GetGameObject());
    Step();
    holms::ContentBundleManager::OnAssetBundleLoaded.Raise("shared", &shared);
    EXPECT_EQ(shared.m_ReferencedCount, 3);
}

TEST_F(AssetBundleSceneReferenceTest, LoadResourcesLoadsItsFoldersEachTimeItIsEnabled)
{
    WriteResource("Preload/A.txt", "a");
    WriteResource("Preload/Deeper/B.txt", "b");
    WriteResource("Elsewhere/C.txt", "c");
    engine::GameObject* object = engine::GameObject::Create("Loader");
    // Kept inactive until the folders are set, because enabling is what loads them.
    object->SetActive(false);
    auto* loader = object->AddComponent<holms::LoadResources>();
    loader->resourceFolders = {"Preload"};
    EXPECT_EQ(engine::Resources::GetLoadedCount(), 0u);
    object->SetActive(true);
    // Both files below Preload count, the nested one included, while the one in Elsewhere stays
    // unloaded.
    EXPECT_EQ(engine::Resources::GetLoadedCount(), 2u);

    // Emptying the cache first means that the second count of 2 must come from loading again.
    engine::Resources::UnloadAll();
    loader->SetEnabled(false);
    loader->SetEnabled(true);
    EXPECT_EQ(engine::Resources::GetLoadedCount(), 2u);
}
