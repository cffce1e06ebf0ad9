// The characters' moves gym: Odile walks her path through a step-up clip blended with her walk, a skip
// shaped from her walk cycle and a rest whose idle a toggle shortens from three seconds to one, while a
// walker beside her plays footsteps from a shuffled bag. Played by the game on its shipped script (the
// stick held forwards for twelve seconds), and stepped frame by frame on it.

#include <set>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneQueries.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/objects/StageTimePeriod.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_CharacterMoves";

TEST(GymCharacterMoves, OdileRestsOneSecondAtTheToggledHoldAndWalksToTheEnd)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 721u);
    // The stage seconds Odile stood at the rest's 24 m.
    float firstAt = -1.0f;
    float lastAt = -1.0f;
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        if (std::fabs(run.frames[frame].line["objects"][0]["offset"].get<float>() - 24.0f) > 1e-4f)
            continue;
        if (firstAt < 0.0f)
            firstAt = run.StageTimeAt(frame);
        lastAt = run.StageTimeAt(frame);
    }
    ASSERT_GE(firstAt, 0.0f) << "she stops at the rest";
    EXPECT_NEAR(lastAt - firstAt, 1.0f, 0.1f) << "the toggle's one second, not the hold's authored three";
    EXPECT_FLOAT_EQ(run.frames.back().line["objects"][0]["offset"].get<float>(), 30.0f);
}

class GymCharacterMovesInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        odile = engine::FindComponentsInLoadedScenes<StageTimeObjectController>().front();
    }
    // The period Odile is in, once stage time has reached `time`.
    StageTimePeriod PeriodAt(float time)
    {
        while (StageTime() < time)
            Step(1, kDt);
        return odile->GetCurrentPeriodPointer().Current();
    }

    StageTimeObjectController* odile = nullptr;
};

TEST_F(GymCharacterMovesInPlay, TheStepUpAndTheSkipPlayTheirClipsOnTheWay)
{
    // The step-up blends her walk (200) into its clip (400), which ends at the transition's 6 m after a
    // second, 1.5 m after its entry.
    const StageTimePeriod step = PeriodAt(2.75f);
    EXPECT_EQ(step.initial.animationIdentifier, 200);
    EXPECT_EQ(step.final.animationIdentifier, 400);
    EXPECT_FLOAT_EQ(step.initial.offset, 4.5f);
    EXPECT_FLOAT_EQ(step.final.offset, 6.0f);
    EXPECT_NEAR(step.duration(), 1.0f, 1e-4f);
    EXPECT_EQ(PeriodAt(3.3f).final.animationIdentifier, 200) << "and she walks on";
    // The skip: the walk blends into the skip cycle (500, speed index 3) after the direction's 14 m and
    // back to the walk at its end.
    const StageTimePeriod skip = PeriodAt(7.75f);
    EXPECT_EQ(skip.initial.animationIdentifier, 500);
    EXPECT_EQ(skip.final.animationIdentifier, 500);
    EXPECT_EQ(skip.initial.movementSpeedIndex, 3);
    EXPECT_GT(skip.initial.offset, 14.0f);
    const StageTimePeriod after = PeriodAt(8.2f);
    EXPECT_EQ(after.initial.animationIdentifier, 500);
    EXPECT_EQ(after.final.animationIdentifier, 200);
}

TEST_F(GymCharacterMovesInPlay, TheFootstepsComeFromTheBagEachClipOnceARound)
{
    auto* left = Find("Stepper_LeftFoot")->GetComponent<engine::AudioSource>();
    auto* right = Find("Stepper_RightFoot")->GetComponent<engine::AudioSource>();
    // One loop of the walk is half a second: a step of the left foot a tenth in, of the right six tenths in.
    std::vector<const engine::AudioClip*> heard;
    const engine::AudioClip* lastLeft = nullptr;
    const engine::AudioClip* lastRight = nullptr;
    for (int frame = 1; frame <= 90; ++frame)
    {
        PlayTo(frame);
        if (left->IsPlaying() && left->GetClip() != lastLeft)
            heard.push_back(lastLeft = left->GetClip());
        if (right->IsPlaying() && right->GetClip() != lastRight)
            heard.push_back(lastRight = right->GetClip());
    }
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(std::set<const engine::AudioClip*>(heard.begin(), heard.begin() + 3).size(), 3u)
        << "the first three steps use up the bag of three clips";
}

}  // namespace
}  // namespace holms
