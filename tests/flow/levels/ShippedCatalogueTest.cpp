#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "flow/levels/DemoBuildData.h"
#include "flow/levels/HolmData.h"
#include "flow/levels/LevelSequenceList.h"
#include "flow/levels/MemorySequenceData.h"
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
    holms::app::RegisterGameTypes();
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::test::LogCapture log;
    auto* catalogue = engine::Resources::Load<holms::LevelSequenceList>("Catalogue/LevelSequenceList");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    catalogue->Init();
    ASSERT_NE(holms::DemoBuildData::instance(), nullptr);
    EXPECT_FALSE(holms::DemoBuildData::IsChinaBuild());

    // The demo level's memory, the short second memory that the overworld map leads to, the road and
    // the lantern's level.
    ASSERT_EQ(catalogue->memories.size(), 4u);
    ASSERT_EQ(catalogue->_holms.size(), 6u);
    const holms::HolmData* demo = catalogue->_holms.front().Get();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->IsValid());
    EXPECT_TRUE(engine::SceneLoader::HasScene(demo->sceneRef.sceneName));
    EXPECT_EQ(demo->memory(), catalogue->memories.front().Get());
    const holms::HolmData* second = catalogue->_holms[1].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsValid());
    EXPECT_EQ(second->memory(), catalogue->memories[1].Get());
    ASSERT_NE(catalogue->OverworldMapScene.Get(), nullptr);
    EXPECT_TRUE(engine::SceneLoader::HasScene(catalogue->OverworldMapScene->sceneRef.sceneName));
    // The demo has no constellation scene yet, so its memory must not ask for one.
    EXPECT_FALSE(demo->memory()->IsValid());

    // The road: two levels and the snapshot listed last (so that the open snapshot is found as the
    // loaded level and can be marked complete), every scene shipped, and the intro with the start menu.
    const holms::MemorySequenceData* road = catalogue->memories[2].Get();
    ASSERT_NE(road, nullptr);
    EXPECT_TRUE(road->IsValid());
    EXPECT_TRUE(engine::SceneLoader::HasScene(road->constellationSceneRef.sceneName));
    ASSERT_EQ(road->holms.size(), 3u);
    ASSERT_NE(road->snapshot.Get(), nullptr);
    EXPECT_EQ(road->holms[2].Get(), road->snapshot.Get());
    EXPECT_EQ(road->GetHolmCountNotSnapshot(), 2);
    for (const holms::HolmData* holm : {road->holms[0].Get(), road->holms[1].Get(), road->snapshot.Get()})
    {
        ASSERT_NE(holm, nullptr);
        SCOPED_TRACE(holm->holmName);
        EXPECT_TRUE(holm->IsValid());
        EXPECT_EQ(holm->memory(), road);
        EXPECT_TRUE(engine::SceneLoader::HasScene(holm->sceneRef.sceneName));
    }
    // The lantern's level, played from its intro to its end, is the last memory's only level and loads
    // alone, like the demo.
    const holms::MemorySequenceData* lantern = catalogue->memories.back().Get();
    ASSERT_NE(lantern, nullptr);
    ASSERT_EQ(lantern->holms.size(), 1u);
    const holms::HolmData* lanternLevel = lantern->holms[0].Get();
    ASSERT_NE(lanternLevel, nullptr);
    EXPECT_TRUE(lanternLevel->IsValid());
    EXPECT_EQ(lanternLevel->memory(), lantern);
    EXPECT_EQ(lanternLevel->sceneRef.sceneName, "Holm_Lantern");
    EXPECT_TRUE(engine::SceneLoader::HasScene(lanternLevel->sceneRef.sceneName));
    EXPECT_FALSE(lantern->IsValid());
    EXPECT_EQ(catalogue->_holms.back().Get(), lanternLevel);

    EXPECT_EQ(
        catalogue->PlayableHolms(),
        (std::vector<holms::HolmData*>{
            const_cast<holms::HolmData*>(demo), const_cast<holms::HolmData*>(second), road->holms[0].Get(),
            road->holms[1].Get(), road->holms[2].Get(), const_cast<holms::HolmData*>(lanternLevel)}));
    ASSERT_NE(catalogue->IntroScene.Get(), nullptr);
    EXPECT_TRUE(engine::SceneLoader::HasScene(catalogue->IntroScene->sceneRef.sceneName));
    // The road's snapshot goes on to the outro, whose credits end on the map.
    ASSERT_NE(catalogue->OutroScene.Get(), nullptr);
    EXPECT_TRUE(engine::SceneLoader::HasScene(catalogue->OutroScene->sceneRef.sceneName));
    EXPECT_EQ(log.Count(), 0) << log.Describe();

    // The road's last level leads to the snapshot, which leads nowhere.
    EXPECT_EQ(road->GetNextHolm(road->holms[1].Get()), road->snapshot.Get());
    EXPECT_EQ(road->GetNextHolm(road->snapshot.Get()), nullptr);
}
