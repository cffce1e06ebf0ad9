/*
 * Checks two achievement components against lanterns that are lit or dark. The fixture starts and
 * signs in the Play Games platform and gives the achievements manager one id per achievement, so
 * an unlock shows up as a ReportProgress request. A test builds its lanterns, steps a frame to let
 * the components start, hands a light glob to a lantern's slot and then counts the requests. The
 * platform is reached through static calls and is therefore set up again before each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "flow/achievements/AchievementsManager.h"
#include "flow/achievements/UnlockLightLanternAchievement.h"
#include "flow/achievements/UnlockViewMomentXTimesWithLightAchievement.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "tests/splines/SplineTestWorld.h"

using engine::PlayGamesPlatform;
using holms::Achievement;

namespace
{
class LanternAchievementsTest : public holms::test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        PlayGamesPlatform::Service().answerImmediately = true;
        std::string error;
        ASSERT_TRUE(PlayGamesPlatform::InitializeInstance({true}, error)) << error;
        ASSERT_TRUE(PlayGamesPlatform::Activate());
        PlayGamesPlatform::Authenticate([](bool, const std::string&) {});
        auto* object = engine::GameObject::Create("Achievements");
        // The manager stays inactive until its id list is full, so that it does not wake with a
        // partial one. Ids are numbered by position, which is where the expected "id5" below comes
        // from.
        object->SetActive(false);
        auto* manager = object->AddComponent<holms::AchievementsManager>();
        for (int i = 0; i < holms::ACHIEVEMENT_COUNT; ++i)
            manager->GPGSAchievementIDs.push_back("id" + std::to_string(i));
        object->SetActive(true);
    }

    /// A lantern with its slot, and the level's lantern controller naming it when `levelLantern`.
    holms::Lantern* MakeLantern(const std::string& name, bool levelLantern)
    {
        auto* object = engine::GameObject::Create(name);
        auto* slot = object->AddComponent<holms::ElementalContainer>();
        auto* lantern = object->AddComponent<holms::Lantern>();
        lantern->containerZone = slot;
        if (levelLantern)
        {
            auto* controllerObject = engine::GameObject::Create("LanternController");
            // Kept inactive until the lantern is assigned, for the same reason as the manager
            // above: the controller must not wake without it.
            controllerObject->SetActive(false);
            controllerObject->AddComponent<holms::LanternController>()->lantern = lantern;
            controllerObject->SetActive(true);
        }
        return lantern;
    }

    static void Light(holms::Lantern* lantern)
    {
        // Lighting is a change of owner: the glob is given the slot as its current owner. No frame
        // is stepped here, so a caller that needs one must step itself.
        auto* glob = engine::GameObject::Create("Glob")->AddComponent<holms::Elemental>();
        glob->currentOwner(lantern->containerZone.Get());
    }

    static size_t Reports()
    {
        size_t count = 0;
        for (const engine::PlayGamesRequest& request : PlayGamesPlatform::Requests())
            count += request.kind == engine::PlayGamesRequest::Kind::ReportProgress ? 1 : 0;
        return count;
    }
};
}  // namespace

TEST_F(LanternAchievementsTest, OnlyTheWatchedLanternReceivingLightReports)
{
    holms::Lantern* level = MakeLantern("Lantern", true);
    holms::Lantern* other = MakeLantern("Other", false);
    auto* watcher =
        engine::GameObject::Create("Watcher")->AddComponent<holms::UnlockLightLanternAchievement>();
    watcher->achievementToUnlock = Achievement::GoFishingWithPulley;
    Step();
    EXPECT_EQ(watcher->lantern.Get(), level) << "the level's lantern";

    // The unwatched lantern goes first. A watcher that answered to any lantern would already have
    // reported here, and the count would not be 0.
    Light(other);
    EXPECT_EQ(Reports(), 0u);
    Light(level);
    ASSERT_EQ(Reports(), 1u);
    EXPECT_EQ(PlayGamesPlatform::Requests().back().name, "id5");
}

TEST_F(LanternAchievementsTest, ViewsCountOnlyWhileTheLanternIsLit)
{
    holms::Lantern* lantern = MakeLantern("Lantern", true);
    engine::Spline* line = MakeLine("Line", 20.0f);
    auto* object = engine::GameObject::Create("Moment");
    object->AddComponent<holms::SplineMarker>()->SetSplinePosition(holms::SplinePosition(line, 10.0f));
    auto* viewer = object->AddComponent<holms::UnlockViewMomentXTimesWithLightAchievement>();
    viewer->viewsRequiredToUnlock = 1;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<holms::SplineObject>();
    viewer->splineObjectToCheck = probe;
    Step();

    // The probe goes to the moment's own position, 10 on the line, so it is inside whatever the
    // viewing range is. It stays there to the end, which leaves the light as the only thing that
    // changes between the two counts.
    probe->SetSplinePosition(holms::SplinePosition(line, 10.0f));
    Step();
    EXPECT_EQ(viewer->currentViewCount, 0) << "dark: the entry does not count";
    EXPECT_FALSE(viewer->isViewingMoment);
    Light(lantern);
    Step();
    EXPECT_EQ(viewer->currentViewCount, 1) << "lit while inside: that is an entry";
    EXPECT_EQ(Reports(), 1u);
}
