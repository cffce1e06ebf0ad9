// A controller keeps its look-ahead between frames and generates it again only when something it was
// generated from changes. These tests scrub levels (shipped ones and one built here that changes its
// paths on the way) and at every frame compare the kept look-ahead of every controller with the same
// look-ahead generated afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplineNode.h"
#include "stagetime/clock/TimeTypeUtils.h"
#include "stagetime/objects/EmptyStageTimeDirection.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriodHistory.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplinePathBranch.h"
#include "tests/stagetime/paths/ControllerTestLevel.h"
#include "tests/support/RandomScrub.h"

namespace holms
{
namespace
{
bool SameCurve(const std::shared_ptr<const engine::AnimationCurve>& a,
               const std::shared_ptr<const engine::AnimationCurve>& b)
{
    if (a == b)
        return true;
    return a && b && a->GetKeys() == b->GetKeys();
}

bool SameMoment(const StageTimePeriod::Moment& a, const StageTimePeriod::Moment& b)
{
    return a.offset == b.offset && a.speed == b.speed && a.time == b.time &&
           a.movementSpeedIndex == b.movementSpeedIndex && a.rotation.type() == b.rotation.type() &&
           a.rotation.value() == b.rotation.value() && a.animationIdentifier == b.animationIdentifier &&
           a.animationMovementLoopTime == b.animationMovementLoopTime;
}

::testing::AssertionResult SamePeriods(const std::vector<StageTimePeriod>& kept,
                                       const std::vector<StageTimePeriod>& fresh)
{
    if (kept.size() != fresh.size())
        return ::testing::AssertionFailure() << "the kept walk stops after " << kept.size()
                                             << " periods, a fresh one after " << fresh.size();
    for (size_t i = 0; i < kept.size(); ++i)
    {
        const StageTimePeriod& a = kept[i];
        const StageTimePeriod& b = fresh[i];
        if (a.direction != b.direction || a.spline != b.spline || !SameMoment(a.initial, b.initial) ||
            !SameMoment(a.final, b.final) || !SameCurve(a.animationBlendCurve, b.animationBlendCurve) ||
            !SameCurve(a.rootMotionOverride(), b.rootMotionOverride()))
            return ::testing::AssertionFailure()
                   << "period " << i << " ahead differs: kept " << a.ToString() << ", fresh " << b.ToString();
    }
    return ::testing::AssertionSuccess();
}

std::vector<StageTimePeriod> WalkAhead(StageTimePeriodHistory& history, float horizon)
{
    const int32_t last = history.GetIndexOfPeriodAheadInTime(horizon);
    std::vector<StageTimePeriod> walked;
    for (int32_t i = history.activeIndex; i <= last; ++i)
        walked.push_back(history.Get(i));
    return walked;
}

/// The controller's look-ahead as it is kept, against the same generated afresh: the periods of a walk
/// as far as the gate looks and further, and the gate's answer.
void ExpectKeptLookAheadIsFresh(StageTimeObjectController& controller, const std::string& where)
{
    StageTimePeriodHistory* history = controller.GetHistory();
    if (!history)
        return;
    SCOPED_TRACE(where + " " + controller.GetName());
    const float now = controller.GetVirtualTime();

    float keptLimit = 0.0f;
    const StageTimeBlocker* keptBlocker = controller.GetForwardsBlock(now, keptLimit);
    history->ForgetLookAhead();
    float freshLimit = 0.0f;
    const StageTimeBlocker* freshBlocker = controller.GetForwardsBlock(now, freshLimit);
    EXPECT_EQ(keptBlocker, freshBlocker);
    EXPECT_EQ(keptLimit, freshLimit);

    for (const float ahead : {StageTimeObjectController::MAX_BLOCK_SIZE, 8.0f})
    {
        const std::vector<StageTimePeriod> kept = WalkAhead(*history, now + ahead);
        history->ForgetLookAhead();
        const std::vector<StageTimePeriod> fresh = WalkAhead(*history, now + ahead);
        EXPECT_TRUE(SamePeriods(kept, fresh)) << ahead << " s ahead";
    }
}

void ExpectEveryKeptLookAheadIsFresh(const std::string& where)
{
    for (const engine::Ref<StageTimeObjectController>& entry : SplineNetworkManager::GetAllControllers())
    {
        if (StageTimeObjectController* controller = entry.Get())
            ExpectKeptLookAheadIsFresh(*controller, where);
    }
}

// A scrub as a player makes it: at normal speed forwards, then back, jumps both ways, random moves.
std::vector<float> ScrubSchedule(float start, float end)
{
    std::vector<float> times;
    float time = start;
    constexpr float kFrame = 1.0f / 60.0f;
    for (int i = 0; i < 240; ++i)
        times.push_back(time += kFrame);
    for (int i = 0; i < 120; ++i)
        times.push_back(time -= kFrame);
    for (const float jump : {6.0f, -4.0f, 9.0f, -9.0f, 2.5f, 12.0f, -1.0f})
        times.push_back(time = std::clamp(time + jump, 0.0f, end));
    std::mt19937 random(23);
    for (int i = 0; i < 120; ++i)
        times.push_back(time = test::NextRandomScrubTime(random, time, end));
    return times;
}

class LookAheadCacheInShippedLevels : public EngineTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(LookAheadCacheInShippedLevels, TheKeptLookAheadIsTheFreshOneAtEveryFrame)
{
    const std::filesystem::path root = std::filesystem::path(HOLMS_SOURCE_DIR) / "content";
    const engine::ContentFolder::Scope content(root);
    const std::shared_ptr<test::TargetTimeControl> control = test::StartLevelForScrubbing(root, GetParam());
    ASSERT_NE(control, nullptr) << GetParam() << " does not load as a level";
    ASSERT_FALSE(SplineNetworkManager::GetAllControllers().empty());
    int frame = 0;
    for (const float time : ScrubSchedule(2.0f, 40.0f))
    {
        test::ScrubFrame(*control, time);
        ExpectEveryKeptLookAheadIsFresh("frame " + std::to_string(frame++));
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LookAheadCacheInShippedLevels,
                         ::testing::Values("Holm_Lantern", "Holm_Demo", "Holm_Jumper"));

// Two paths joined at a junction whose branch can send the carts either way, directions on both, a
// gate ahead; the level changes under the carts while they are scrubbed.
class LookAheadCacheWhilePathsChange : public test::ControllerTestLevel
{
protected:
    void SetUp() override
    {
        ControllerTestLevel::SetUp();
        junction = MakeNode("Junction", engine::Vector3(20, 0, 0));
        first = MakeSplineThrough("First", {MakeNode("First_0", engine::Vector3(0, 0, 0)), junction});
        second = MakeSplineThrough("Second", {junction, MakeNode("Second_1", engine::Vector3(20, 0, 30))});
        third = MakeSplineThrough("Third", {junction, MakeNode("Third_1", engine::Vector3(50, 0, 0))});
        branch = junction->GetGameObject()->AddComponent<SplinePathBranch>();
        branch->splineNode.Reset(junction);
        branch->SetExitSpline(second);
        for (float offset = 3.0f; offset < 20.0f; offset += 3.0f)
            posts.push_back(AddMarker<EmptyStageTimeDirection>("Post", first, offset));
        for (float offset = 4.0f; offset < 30.0f; offset += 4.0f)
        {
            posts.push_back(AddMarker<EmptyStageTimeDirection>("Post", second, offset));
            posts.push_back(AddMarker<EmptyStageTimeDirection>("Post", third, offset));
        }
        gate = AddMarker<StageTimeBlocker>("Gate", second, 12.0f);
        for (float spawn : {0.0f, 1.5f, 5.0f})
            AddProp("Cart", first, spawn);
        Start();
    }

    // A frame to `time`, then the comparison.
    void Frame(float time, const std::string& what)
    {
        JumpTo(time);
        ExpectEveryKeptLookAheadIsFresh(what);
    }

    engine::SplineNode* junction = nullptr;
    engine::Spline* first = nullptr;
    engine::Spline* second = nullptr;
    engine::Spline* third = nullptr;
    SplinePathBranch* branch = nullptr;
    StageTimeBlocker* gate = nullptr;
    std::vector<EmptyStageTimeDirection*> posts;
};

TEST_F(LookAheadCacheWhilePathsChange, EveryChangeToThePathsIsSeenByTheKeptLookAhead)
{
    float time = 0.0f;
    const auto scrub = [&](int frames, float step, const std::string& what)
    {
        for (int i = 0; i < frames; ++i)
        {
            time += step;
            Frame(time, what + " " + std::to_string(i));
        }
    };
    scrub(90, 1.0f / 60.0f, "forwards");
    // Each change is made once the carts have kept their look-ahead, and then scrubbed through.
    branch->SwitchExit();
    scrub(30, 1.0f / 60.0f, "exit switched");
    posts[2]->SetIsActivated(false);
    posts[8]->SetIsActivated(false);
    scrub(30, 1.0f / 60.0f, "posts off");
    posts[2]->SetIsActivated(true);
    scrub(20, -1.0f / 60.0f, "a post on again");
    posts[4]->SetSplinePosition(SplinePosition(first, 13.5f));
    scrub(20, 1.0f / 60.0f, "a post moved");
    // A direction changed in place is announced by re-planning its controllers.
    posts[5]->SetApproachDistance(1.5f);
    posts[5]->UpdateController();
    scrub(20, 1.0f / 60.0f, "an approach widened");
    // The junction's far node moves: the second path grows longer.
    second->GetNode(1)->GetTransform()->SetPosition(engine::Vector3(20, 0, 40));
    scrub(20, 1.0f / 60.0f, "a node moved");
    branch->SetExitSpline(third);
    scrub(10, 0.5f, "jumping after another exit");
    engine::Object::DestroyImmediate(posts[7]->GetGameObject());
    scrub(10, -0.6f, "jumping back after a post went");
    gate->SetIsActivated(false);
    scrub(10, 1.0f, "gate off");
}

}  // namespace
}  // namespace holms
