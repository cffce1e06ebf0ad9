// The constellation's gym: a constellation with its snapshot, a mirror that takes its pose, a pair of
// stars orbiting their centre, a star that shines from the start, a figure of two stars spread by its
// scale and joined by a line, clouds, and a resolve button that takes input when its hold completes. A
// director dissipates the clouds, explodes the snapshot and brings the clouds back by the names the
// constellation's animation would call. Played by the game on its shipped script (the pad's A held for a
// second), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/math/VectorMath.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PostProcessLayer.h"
#include "flow/constellation/ApplyPostProcessingEffect.h"
#include "flow/constellation/HolmConstellation.h"
#include "flow/constellation/SnapshotInteractiveObject.h"
#include "flow/levels/HolmData.h"
#include "input/InputManager.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_Constellation";

TEST(GymConstellation, TheStarsOrbitSpreadAndTheMirrorTakesTheConstellationsPose)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const Vector3 centre(-4.0f, 2.0f, 0.0f);
    for (const int frame : {0, 30, 60, 90})
    {
        SCOPED_TRACE(frame);
        // The dot circles its centre at a radius of 1 about one axis, the bubble at 2 about another.
        const Vector3 dot = run.frames[frame].At("DotBody");
        const Vector3 bubble = run.frames[frame].At("BubbleBody");
        EXPECT_NEAR(engine::Distance(dot, centre), 1.0f, 1e-3f);
        EXPECT_NEAR(dot.z, 0.0f, 1e-4f);
        EXPECT_NEAR(engine::Distance(bubble, centre), 2.0f, 1e-3f);
        EXPECT_NEAR(bubble.y, 2.0f, 1e-4f);
        engine::test::ExpectNear(run.frames[frame].At("Mirror"), Vector3(1.0f, 4.0f, 2.0f));
        // At half scale the first star travels half its seed's way out, the second half of its own.
        engine::test::ExpectNear(run.frames[frame].At("StarA"), Vector3(5.5f, 0.0f, 0.0f));
        engine::test::ExpectNear(run.frames[frame].At("StarB"), Vector3(5.0f, 2.0f, 0.0f));
    }
    EXPECT_GT(engine::Distance(run.frames[30].At("DotBody"), run.frames[0].At("DotBody")), 0.5f)
        << "it moves";
}

class GymConstellationInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static int32_t Hash(const char* name) { return engine::Animator::StringToHash(name); }
    static int32_t StateOf(const char* object)
    {
        return FindEvenInactive(object)
            ->GetComponent<engine::Animator>()
            ->GetCurrentAnimatorStateInfo(0)
            .shortNameHash;
    }
};

TEST_F(GymConstellationInPlay, TheDirectorsEventsReachTheCloudsAndTheSnapshot)
{
    const struct
    {
        int frame;
        const char* clouds;
        const char* snapshot;
    } steps[] = {{5, "Clouded", "Whole"},
                 {35, "Clear", "Whole"},
                 {65, "Clear", "Exploded"},
                 {95, "Clouded", "Exploded"}};
    for (const auto& step : steps)
    {
        PlayTo(step.frame);
        SCOPED_TRACE(step.frame);
        EXPECT_EQ(StateOf("Clouds"), Hash(step.clouds));
        EXPECT_EQ(StateOf("Snapshot"), Hash(step.snapshot));
    }
    // A resolved snapshot sets the constellation's snapshot animation going.
    SnapshotInteractiveObject::OnTriggeredSnapshotResolve.Raise();
    PlayTo(100);
    EXPECT_EQ(StateOf("Snapshot"), Hash("Resolved"));
}

TEST_F(GymConstellationInPlay, TheStarsLinesCameraAndButtonAreSetUp)
{
    PlayTo(5);
    EXPECT_TRUE(Find("NorthStar")->GetComponent<engine::Animator>()->GetBool(Hash("IsOn")));
    auto* star = Find("StarA")->GetComponent<engine::Animator>();
    EXPECT_TRUE(star->GetBool(Hash("Activated"))) << "0.5 × 0.3 of the way is past its seed";
    auto* line = Find("Lines")->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->GetPositionCount(), 2);
    engine::test::ExpectNear(line->GetPosition(0), Vector3(0.5f, 0.0f, 0.0f));
    engine::test::ExpectNear(line->GetPosition(1), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Find("Looks")->GetComponent<ApplyPostProcessingEffect>()->cameraControl.Get(),
              Find("Camera")->GetComponent<engine::PostProcessLayer>())
        << "the main camera's effect stack";

    // A held for a second completes the half-second hold, and the button takes input.
    PlayTo(150);
    EXPECT_FALSE(InputManager::IsInputBlocked());
    PlayTo(185);
    EXPECT_EQ(InputManager::instance()->GetBlocked(), InputManager::BlockReason::INTERACTION);
}

TEST_F(GymConstellationInPlay, ASnapshotLevelSwitchesTheSnapshotsOddsOff)
{
    PlayTo(5);
    EXPECT_TRUE(Find("SnapshotOnly")->GetActiveSelf()) << "no level is a snapshot here";
    auto* snapshot = engine::Resources::Load<HolmData>("Catalogue/HolmData_RoadSnapshot");
    ASSERT_NE(snapshot, nullptr);
    HolmConstellation::OnLoadedNewHolm.Raise(snapshot, HolmConstellation::LoadState::InSequence);
    EXPECT_FALSE(FindEvenInactive("SnapshotOnly")->GetActiveSelf());
}

}  // namespace
}  // namespace holms
