/*
 * Loads the shipped level catalogue from the content folder and checks that the levels it lists
 * are valid, have a scene and belong to the one memory. The flow types are registered and the
 * content folder is set before the load, and Init runs before the lists are read. A log capture
 * around the load turns a logged complaint into a failure.
 */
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

TEST_F(ShippedCatalogueTest, ListsTheDemoLevelsWhichLoadAloneWithoutAConstellation)
{
    holms::RegisterFlowTypes();
    // The scope is a named local so that it lasts to the end of the test; a temporary would end
    // before the load.
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    engine::test::LogCapture log;
    auto* catalogue = engine::Resources::Load<holms::LevelSequenceList>("Catalogue/LevelSequenceList");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(log.Count(), 0) << log.Describe();
    catalogue->Init();
    ASSERT_NE(holms::DemoBuildData::instance(), nullptr);
    EXPECT_FALSE(holms::DemoBuildData::IsChinaBuild());

    ASSERT_EQ(catalogue->memories.size(), 1u);
    // The demo level and the road played from intro to end, in the one memory.
    ASSERT_EQ(catalogue->_holms.size(), 2u);
    std::vector<holms::HolmData*> levels;
    for (const auto& listed : catalogue->_holms)
    {
        holms::HolmData* level = listed.Get();
        ASSERT_NE(level, nullptr);
        EXPECT_TRUE(level->IsValid());
        EXPECT_TRUE(engine::SceneLoader::HasScene(level->sceneRef.sceneName));
        EXPECT_EQ(level->memory(), catalogue->memories.front().Get());
        levels.push_back(level);
    }
    EXPECT_EQ(levels[0]->sceneRef.sceneName, "Holm_Demo");
    EXPECT_EQ(levels[1]->sceneRef.sceneName, "Holm_Road");
    // Comparing vectors checks the order too: the demo comes first, then the road.
    EXPECT_EQ(catalogue->PlayableHolms(), levels);
    const holms::HolmData* demo = levels[0];
    // The demo has no constellation scene yet, so its memory must not ask for one.
    EXPECT_FALSE(demo->memory()->IsValid());
}
