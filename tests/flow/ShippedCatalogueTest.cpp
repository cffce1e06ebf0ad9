#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "flow/DemoBuildData.h"
#include "flow/FlowTypes.h"
#include "flow/HolmData.h"
#include "flow/LevelSequenceList.h"
#include "flow/MemorySequenceData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

namespace
{
class ShippedCatalogueTest : public EngineTest
{
};
}  // namespace

TEST_F(ShippedCatalogueTest, ListsTheDemoLevelAloneAndTheRoadsMemoryWithItsConstellationAndSnapshot)
{
    holms::RegisterFlowTypes();
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::test::LogCapture log;
    auto* catalogue = engine::Resources::Load<holms::LevelSequenceList>("Catalogue/LevelSequenceList");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    catalogue->Init();
    ASSERT_NE(holms::DemoBuildData::instance(), nullptr);
    EXPECT_FALSE(holms::DemoBuildData::IsChinaBuild());

    // The demo level stays the first memory's only level and still loads alone.
    ASSERT_EQ(catalogue->memories.size(), 2u);
    ASSERT_EQ(catalogue->_holms.size(), 4u);
    const holms::HolmData* demo = catalogue->_holms.front().Get();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->IsValid());
    EXPECT_TRUE(engine::SceneLoader::HasScene(demo->sceneRef.sceneName));
    EXPECT_EQ(demo->memory(), catalogue->memories.front().Get());
    // The demo has no constellation scene yet, so its memory must not ask for one.
    EXPECT_FALSE(demo->memory()->IsValid());

    // The road: two levels and a snapshot kept apart, every scene shipped, and the intro with the
    // start menu.
    const holms::MemorySequenceData* road = catalogue->memories.back().Get();
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->IsValid());
    EXPECT_TRUE(engine::SceneLoader::HasScene(road->constellationSceneRef.sceneName));
    ASSERT_EQ(road->holms.size(), 2u);
    ASSERT_NE(road->snapshot.Get(), nullptr);
    for (const holms::HolmData* holm : {road->holms[0].Get(), road->holms[1].Get(), road->snapshot.Get()})
    {
        ASSERT_NE(holm, nullptr);
        SCOPED_TRACE(holm->holmName);
        EXPECT_TRUE(holm->IsValid());
        EXPECT_EQ(holm->memory(), road);
        EXPECT_TRUE(engine::SceneLoader::HasScene(holm->sceneRef.sceneName));
    }
    EXPECT_EQ(catalogue->PlayableHolms(),
              (std::vector<holms::HolmData*>{const_cast<holms::HolmData*>(demo), road->holms[0].Get(),
                                             road->holms[1].Get()}));
    ASSERT_NE(catalogue->IntroScene.Get(), nullptr);
    EXPECT_TRUE(engine::SceneLoader::HasScene(catalogue->IntroScene->sceneRef.sceneName));
    EXPECT_EQ(log.Count(), 0) << log.Describe();
}
