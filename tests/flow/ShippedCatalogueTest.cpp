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

TEST_F(ShippedCatalogueTest, ListsTheDemoLevelWhichLoadsAloneWithoutAConstellation)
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

    // The demo level's memory, then the short second memory that the overworld map leads to.
    ASSERT_EQ(catalogue->memories.size(), 2u);
    ASSERT_EQ(catalogue->_holms.size(), 2u);
    const holms::HolmData* demo = catalogue->_holms.front().Get();
    ASSERT_NE(demo, nullptr);
    EXPECT_TRUE(demo->IsValid());
    EXPECT_TRUE(engine::SceneLoader::HasScene(demo->sceneRef.sceneName));
    EXPECT_EQ(demo->memory(), catalogue->memories.front().Get());
    const holms::HolmData* second = catalogue->_holms.back().Get();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsValid());
    EXPECT_EQ(second->memory(), catalogue->memories.back().Get());
    EXPECT_EQ(catalogue->PlayableHolms(),
              (std::vector<holms::HolmData*>{const_cast<holms::HolmData*>(demo),
                                             const_cast<holms::HolmData*>(second)}));
    ASSERT_NE(catalogue->OverworldMapScene.Get(), nullptr);
    EXPECT_TRUE(engine::SceneLoader::HasScene(catalogue->OverworldMapScene->sceneRef.sceneName));
    // The demo has no constellation scene yet, so its memory must not ask for one.
    EXPECT_FALSE(demo->memory()->IsValid());
}
