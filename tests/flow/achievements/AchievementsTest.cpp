/*
 * Follows achievements from the components that notice them, through AchievementsManager and its
 * Play Games handler, to the requests the platform records. The tests raise the static game events
 * by hand or move an object along a spline, then read the requests back. A component's report
 * needs a manager to reach the platform, and a sign-in for the report to succeed. Requests and
 * unlocks are checked separately, because a repeated report is sent again but unlocks only once.
 */
#include "flow/achievements/AchievementsManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlayGamesPlatform.h"
#include "flow/GameStateManager.h"
#include "flow/achievements/GPGSAchievementsHandler.h"
#include "flow/achievements/UnlockAchievementOnActivated.h"
#include "flow/achievements/UnlockBlockRemovedAchievement.h"
#include "flow/achievements/UnlockFinishGameAchievement.h"
#include "flow/achievements/UnlockHoldMomentAchievement.h"
#include "flow/achievements/UnlockViewMomentXTimesAchievement.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/levels/EndLevelFromAnimation.h"
#include "flow/levels/HolmData.h"
#include "interaction/beacons/EndBeacon.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/paths/HoldMomentSplineMarker.h"
#include "tests/flow/levels/CatalogueBuilder.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

using engine::PlayGamesPlatform;
using engine::PlayGamesRequest;
using holms::Achievement;

namespace
{
class AchievementsTest : public holms::test::SplineTestWorld
{
protected:
    // The base class sets up its world first. Immediate answers then let a test read the outcome
    // of a report straight after the call, without stepping frames.
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        PlayGamesPlatform::Service().answerImmediately = true;
    }

    /// The platform as the save handler leaves it on Android: initialised, activated, signed in.
    static void SignIn()
    {
        // The order matters: the platform is initialised, then activated, then asked to
        // authenticate. The callback can ignore its arguments because the outcome is read from
        // IsAuthenticated. A failed ASSERT leaves only this helper, so the calling test still runs
        // on.
        std::string error;
        ASSERT_TRUE(PlayGamesPlatform::InitializeInstance({true}, error)) << error;
        ASSERT_TRUE(PlayGamesPlatform::Activate());
        PlayGamesPlatform::Authenticate([](bool, const std::string&) {});
        ASSERT_TRUE(PlayGamesPlatform::IsAuthenticated());
    }

    /// The manager with a Play Games id for every achievement but `Platinum`.
    static holms::AchievementsManager* MakeManager()
    {
        auto* object = engine::GameObject::Create("Achievements");
        // The object stays inactive while the ids are filled in, so the manager becomes active
        // with the complete list.
        object->SetActive(false);
        auto* manager = object->AddComponent<holms::AchievementsManager>();
        // An id's position in the list is the value of its achievement: entry 4 is "CgkI_4", which
        // is what LearnSaw reports. Entry 0 only keeps the later ones in their places.
        for (int i = 0; i < holms::ACHIEVEMENT_COUNT; ++i)
            manager->GPGSAchievementIDs.push_back(i == 0 ? "unused" : "CgkI_" + std::to_string(i));
        object->SetActive(true);
        return manager;
    }

    /// The ids reported, in order.
    static std::vector<std::string> Reports()
    {
        std::vector<std::string> ids;
        for (const PlayGamesRequest& request : PlayGamesPlatform::Requests())
        {
            // Requests of other kinds are passed over, so signing in cannot upset the counts.
            if (request.kind == PlayGamesRequest::Kind::ReportProgress)
            {
                EXPECT_EQ(request.progress, 100.0);
                ids.push_back(request.name);
            }
        }
        return ids;
    }
};
}  // namespace

TEST_F(AchievementsTest, AReportedAchievementIsUnlockedOnceHoweverOftenItIsReported)
{
    SignIn();
    holms::AchievementsManager* manager = MakeManager();
    ASSERT_NE(dynamic_cast<holms::GPGSAchievementsHandler*>(manager->platformAchievementsHandler()), nullptr)
        << "this build reports to Play Games";
    // Capturing starts only after sign-in and set-up, since the messages are compared as an exact
    // list below.
    engine::test::LogCapture log;
    manager->UnlockAchievement(Achievement::LearnSaw);
    manager->UnlockAchievement(Achievement::LearnSaw);
    manager->UnlockAchievement(Achievement::FinaleG2_Oscilloscope);

    // The manager does not filter repeats: two LearnSaw reports give two requests, while the
    // service lists the id once.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"CgkI_4", "CgkI_4", "CgkI_17"}));
    EXPECT_EQ(PlayGamesPlatform::Service().unlockedAchievements,
              (std::vector<std::string>{"CgkI_4", "CgkI_17"}));
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Message),
        (std::vector<std::string>{"UnlockAchievement(LearnSaw):True", "UnlockAchievement(LearnSaw):True",
                                  "UnlockAchievement(FinaleG2_Oscilloscope):True"}));
}

TEST_F(AchievementsTest, FailedReportsAreOnlyLogged)
{
    struct Case
    {
        const char* what;
        bool signIn;
        bool serviceAccepts;
        Achievement achievement;
    };
    // Each row breaks one link and leaves the others whole: the id, the sign-in, or the service's
    // consent.
    const Case cases[] = {
        {"Play Games has no platinum: its id is empty", true, true, Achievement::Platinum},
        {"the platform was never activated", false, true, Achievement::CatchCloth},
        {"the service refuses", true, false, Achievement::CatchCloth},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The reset drops the requests and unlocks of the previous case, so that exactly one
        // request can be expected each time. It also makes it necessary to ask for immediate
        // answers again.
        ResetWorld();
        PlayGamesPlatform::Service().answerImmediately = true;
        if (c.signIn)
            SignIn();
        // Set after the sign-in, so that a refusal concerns the report alone.
        PlayGamesPlatform::Service().reportSucceeds = c.serviceAccepts;
        holms::AchievementsManager* manager = MakeManager();
        engine::test::LogCapture log;
        manager->UnlockAchievement(c.achievement);
        // The request is recorded even when it fails; the failure shows in the empty unlock list
        // and in the logged False.
        EXPECT_EQ(Reports().size(), 1u);
        EXPECT_TRUE(PlayGamesPlatform::Service().unlockedAchievements.empty());
        const std::string expected =
            "UnlockAchievement(" + std::string(engine::EnumToName(c.achievement)) + "):False";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Message, expected)) << log.Describe();
        EXPECT_EQ(PlayGamesPlatform::PendingAnswerCount(), 0u) << "nothing retries";
    }
    // With two ids, FinishGame finds "b" at position 1, and LearnSaw at position 4 lies past the
    // end and gets an empty string. Platinum gets an empty string too, although position 0 holds
    // "a".
    holms::GPGSAchievementsHandler handler({"a", "b"});
    EXPECT_EQ(handler.GetAchievement(Achievement::Platinum), "");
    EXPECT_EQ(handler.GetAchievement(Achievement::FinishGame), "b");
    EXPECT_EQ(handler.GetAchievement(Achievement::LearnSaw), "") << "no id given";
}

TEST_F(AchievementsTest, ComponentsReportOnlyTheirOwnMomentsAndNothingWithoutAManager)
{
    SignIn();
    auto* blockObject = engine::GameObject::Create("Block");
    auto* blocker = blockObject->AddComponent<holms::StageTimeBlocker>();
    auto* blockUnlock = blockObject->AddComponent<holms::UnlockBlockRemovedAchievement>();
    blockUnlock->achievementToUnlock = Achievement::KillSuperSillyCrow;
    auto* otherBlocker = engine::GameObject::Create("Other")->AddComponent<holms::StageTimeBlocker>();

    auto* holdObject = engine::GameObject::Create("Hold");
    auto* hold = holdObject->AddComponent<holms::HoldMomentSplineMarker>();
    auto* holdUnlock = holdObject->AddComponent<holms::UnlockHoldMomentAchievement>();
    holdUnlock->achievementToUnlock = Achievement::TouchTheSky;
    auto* otherHold = engine::GameObject::Create("OtherHold")->AddComponent<holms::HoldMomentSplineMarker>();

    auto* signal = engine::GameObject::Create("Signal")->AddComponent<holms::UnlockAchievementOnActivated>();
    signal->achievementToUnlock = Achievement::MusicStation4;
    // Starting deactivated makes the later SetIsActivated(true) a real change.
    signal->SetIsActivated(false);
    Step();
    // Neither reference was assigned by hand; each unlocker has found the component on its own
    // object.
    EXPECT_EQ(blockUnlock->stageTimeBlocker.Get(), blocker) << "the blocker on the same object";
    EXPECT_EQ(holdUnlock->holdMomentToUnlockFrom.Get(), hold);

    // No manager: nothing reaches the platform.
    holms::StageTimeBlocker::StaticOnDeactivated.Raise(blocker);
    signal->SetIsActivated(true);
    EXPECT_TRUE(Reports().empty());

    // The manager comes after the components have started and they still reach it, so it need not
    // exist when they do.
    MakeManager();
    // Back to false so that the next true is a new activation. The deactivation itself must report
    // nothing, as the empty list below confirms.
    signal->SetIsActivated(false);
    // These events are static and reach every listener whichever object raised them, so an
    // unlocker has to compare the sender with its own blocker or marker.
    holms::StageTimeBlocker::StaticOnDeactivated.Raise(otherBlocker);
    holms::HoldMomentSplineMarker::OnFoundHoldMoment.Raise(otherHold);
    EXPECT_TRUE(Reports().empty()) << "another blocker or hold moment";

    holms::StageTimeBlocker::StaticOnDeactivated.Raise(blocker);
    holms::HoldMomentSplineMarker::OnFoundHoldMoment.Raise(hold);
    signal->SetIsActivated(true);
    holms::StageTimeBlocker::StaticOnDeactivated.Raise(blocker);
    // In order: the blocker (3), the hold moment (8), the signal (7), then the blocker again (3).
    EXPECT_EQ(Reports(), (std::vector<std::string>{"CgkI_3", "CgkI_8", "CgkI_7", "CgkI_3"}))
        << "each recurrence is reported again";

    // The static event outlives the component, so a subscription left behind would call into a
    // destroyed object. The step lets the destruction take effect before the event is raised, with
    // the other blocker as sender because the first is gone too.
    engine::Object::Destroy(blockObject);
    Step();
    holms::StageTimeBlocker::StaticOnDeactivated.Raise(otherBlocker);
    EXPECT_EQ(Reports().size(), 4u);
}

TEST_F(AchievementsTest, AViewCounterReportsOnTheRequiredEntryIntoTheRangeAndOnEveryOneAfter)
{
    SignIn();
    MakeManager();
    engine::Spline* line = MakeLine("Line", 20.0f);
    auto* markerObject = engine::GameObject::Create("Moment");
    auto* marker = markerObject->AddComponent<holms::SplineMarker>();
    marker->SetSplinePosition(holms::SplinePosition(line, 10.0f));
    auto* viewer = markerObject->AddComponent<holms::UnlockViewMomentXTimesAchievement>();
    viewer->achievementToUnlock = Achievement::CleanupBoardgame;
    viewer->viewsRequiredToUnlock = 3;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<holms::SplineObject>();
    viewer->splineObjectToCheck = probe;
    // The marker on the same object is already known before the first step.
    EXPECT_EQ(viewer->splineMarkerToCheck.Get(), marker);

    // Inside, lingering, outside, ... : four entries into the range.
    const float path[] = {0.0f, 10.0f, 10.2f, 10.4f, 15.0f, 10.0f, 3.0f, 10.0f, 10.1f, 18.0f, 9.9f};
    std::vector<int> counts;
    std::vector<size_t> reports;
    for (const float offset : path)
    {
        // One frame for each offset, so that the component sees every position and the lists below
        // have one entry for each.
        probe->SetSplinePosition(holms::SplinePosition(line, offset));
        Step();
        counts.push_back(viewer->currentViewCount);
        reports.push_back(Reports().size());
    }
    // Offsets 10.0, 10.2 and 10.4 are a single visit to the marker at 10. Leaving to 15 and coming
    // back makes 2, the return from 3 makes 3, and 9.9 after 18 makes 4.
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4}));
    // The third entry sends the first report. Lingering at 10.1 adds none, and the fourth entry
    // sends another, so the count has to reach the required number, not equal it.
    EXPECT_EQ(reports, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2}));
}

TEST_F(AchievementsTest, FinishingTheLastLevelMakesTheAchievementPendingAndContentReportsIt)
{
    SignIn();
    MakeManager();
    // The last level is recognised by its HolmID, not by its name.
    holms::HolmData* last = flowtest::MakeHolm("Finale3", holms::HolmID::FINAL_LEVEL);
    holms::HolmData* earlier = flowtest::MakeHolm("Finale2", holms::HolmID::S20G2_Finale_G2);
    auto* state = engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
    (void)state;
    // The start-up hook runs once the first scene of the run has loaded, and only then listens.
    holms::EndBeacon::OnBeaconLit.Clear();
    // Registering twice stands for a repeated start-up; it must still lead to one subscription,
    // which the count below checks.
    holms::UnlockFinishGameAchievement::RegisterStartHook();
    holms::UnlockFinishGameAchievement::RegisterStartHook();
    holms::HolmConstellation::OnLoadedNewHolm.Raise(last, holms::HolmConstellation::LoadState::Direct);
    // A null beacon will do, because the outcome depends on the level in play and not on the
    // beacon that was lit.
    holms::EndBeacon::OnBeaconLit.Raise(nullptr);
    EXPECT_FALSE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending) << "before the hook ran";
    // The first scene triggers the hook, and the second must not subscribe again.
    engine::SceneManager::CreateScene("Boot");
    engine::SceneManager::CreateScene("Another");
    EXPECT_EQ(holms::EndBeacon::OnBeaconLit.Count(), 1u) << "subscribed once";
    auto* finish = engine::GameObject::Create("Credits")->AddComponent<holms::UnlockFinishGameAchievement>();
    Step();

    holms::HolmConstellation::OnLoadedNewHolm.Raise(earlier, holms::HolmConstellation::LoadState::Direct);
    holms::EndBeacon::OnBeaconLit.Raise(nullptr);
    // With nothing pending, the request from the content is dropped without reaching the platform.
    finish->UnlockAchievement();
    EXPECT_FALSE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending);
    EXPECT_TRUE(Reports().empty()) << "not the last level";

    holms::HolmConstellation::OnLoadedNewHolm.Raise(last, holms::HolmConstellation::LoadState::Direct);
    holms::EndBeacon::OnBeaconLit.Raise(nullptr);
    EXPECT_TRUE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending);
    EXPECT_TRUE(Reports().empty()) << "the level's end alone reports nothing";

    // Loading another level does not clear the pending flag, so the content may report from a
    // different level than the one that was finished. Two calls send two requests but give one
    // unlock.
    holms::HolmConstellation::OnLoadedNewHolm.Raise(earlier, holms::HolmConstellation::LoadState::Direct);
    finish->UnlockAchievement();
    finish->UnlockAchievement();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"CgkI_1", "CgkI_1"})) << "pending for the rest of the run";
    EXPECT_EQ(PlayGamesPlatform::Service().unlockedAchievements, (std::vector<std::string>{"CgkI_1"}));
}

TEST_F(AchievementsTest, TheLevelEndOfTheLastLevelAlsoMakesTheFinishPending)
{
    holms::HolmData* last = flowtest::MakeHolm("Finale3", holms::HolmID::FINAL_LEVEL);
    // Calling InitOnLoad directly subscribes at once, without the start hook and a first scene. No
    // manager or sign-in is needed, as only the pending flag is checked.
    holms::UnlockFinishGameAchievement::InitOnLoad();
    holms::EndLevelFromAnimation::OnTriggeredEndLevel.Raise();
    EXPECT_FALSE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending) << "no game state";
    engine::GameObject::Create("GameState")->AddComponent<holms::GameStateManager>();
    // The game state gets a frame to start before the load event tells it which level is in play.
    Step();
    holms::EndLevelFromAnimation::OnTriggeredEndLevel.Raise();
    EXPECT_FALSE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending) << "no level in play";
    // This supplies the last missing condition: the same event now finds a game state with the
    // final level in play. InSequence serves here as Direct did in the test before.
    holms::HolmConstellation::OnLoadedNewHolm.Raise(last, holms::HolmConstellation::LoadState::InSequence);
    holms::EndLevelFromAnimation::OnTriggeredEndLevel.Raise();
    EXPECT_TRUE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending);
    // The flag is static, so without being cleared by the reset it would carry over into the next
    // run.
    ResetWorld();
    EXPECT_FALSE(holms::UnlockFinishGameAchievement::IsFinishGameAchievementPending) << "a new run";
}
