/*
 * Loads the shipped "Globals" scene and checks that it marks itself as loaded and brings a working
 * achievements manager. The test then unlocks an achievement through the free function and follows
 * it to the request list of PlayGamesPlatform, where one new progress report must arrive.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameTypes.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/SceneLoader.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/levels/LevelSequenceList.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
class GlobalsScene : public EngineTest
{
};

// The scene open for the whole run carries the achievements manager, so that every level's achievement
// components find it.
TEST_F(GlobalsScene, TheShippedGlobalsRegisterThemselvesAndCarryTheAchievementsManager)
{
    app::RegisterGameTypes();
    engine::ContentFolder::Scope content(std::filesystem::path(HOLMS_SOURCE_DIR) / "content");
    ASSERT_TRUE(engine::SceneLoader::LoadScene("Globals", engine::LoadSceneMode::Additive));
    Step();
    EXPECT_TRUE(LevelSequenceList::hasLoadedGlobals);
    AchievementsManager* achievements = AchievementsManager::instance();
    ASSERT_NE(achievements, nullptr);
    EXPECT_NE(achievements->platformAchievementsHandler(), nullptr);

    // The unlock is measured against this count, so requests already made during loading do not
    // matter. The assertion on the size also guarantees that back() has an element to read.
    const size_t before = engine::PlayGamesPlatform::Requests().size();
    UnlockAchievementIfManaged(Achievement::FinishGame);
    ASSERT_EQ(engine::PlayGamesPlatform::Requests().size(), before + 1);
    EXPECT_EQ(engine::PlayGamesPlatform::Requests().back().kind,
              engine::PlayGamesRequest::Kind::ReportProgress);
}

}  // namespace
}  // namespace holms
