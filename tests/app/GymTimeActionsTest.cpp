// The time actions' gym: a director state machine follows Odile along her path with the stick held
// forwards. Past a first marker it bursts and plays particles and blocks stage time for three seconds;
// past a second it blocks the input for one; past a third it plays a cinematic of stage time to 10 s; at
// a switch she uses, it moves Cassor onto a high path, shakes the camera and waits out the camera shot
// that was never built. Another machine reports the game state the gym runs in. Played by the game on
// its shipped script, and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/app/GymPlay.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_TimeActions";
constexpr int kLast = 720;

using test::Spans;

std::pair<std::string, float> PlaceOf(const test::GymRun& run, int frame, const char* name)
{
    for (const nlohmann::json& object : run.frames[frame].line["objects"])
    {
        if (object["name"] == name)
            return {object["spline"].get<std::string>(), object["offset"].get<float>()};
    }
    ADD_FAILURE() << name << " is not traced in frame " << frame;
    return {};
}

TEST(GymTimeActions, TheDirectorBlocksPlaysAndMovesOnAsOdileGoes)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kLast + 1));

    // Past 4 m (frame 79) a time block at 4 s eases the clock to a stop a quarter of a second past it,
    // until the block is taken away three seconds later.
    EXPECT_NEAR(PlaceOf(run, 79, "Odile").second, 4.0f, 1e-4f);
    EXPECT_NEAR(run.StageTimeAt(230), 4.25f, 0.001f);
    EXPECT_NEAR(run.StageTimeAt(260), 4.25f, 0.001f);
    EXPECT_GT(run.StageTimeAt(261), run.StageTimeAt(260));
    // At 10 m the input is blocked for a second: the stick is held, the clock stands.
    EXPECT_NEAR(run.StageTimeAt(290), 5.0f, 1e-4f);
    EXPECT_EQ(run.StageTimeAt(351), run.StageTimeAt(290));
    EXPECT_GT(run.StageTimeAt(352), run.StageTimeAt(351));
    // Past 14 m the cinematic plays stage time at its own speed of 1 (the stick's is 1.5) to 10 s.
    EXPECT_NEAR(run.StageTimeAt(540) - run.StageTimeAt(480), 1.0f, 0.001f);
    EXPECT_LT(run.StageTimeAt(610), 10.0f);
    EXPECT_NEAR(run.StageTimeAt(611), 10.0f, 1e-4f);
    EXPECT_EQ(run.DrawnSpans("CinematicDoneFlag"), (Spans{{611, kLast}}));
    // The switch moves Cassor from his path onto the high one where its landing stands, keeping his
    // history; the camera shot that follows is waited out for half a second.
    EXPECT_EQ(run.FirstEvent("Odile used Switch"), 660);
    EXPECT_EQ(PlaceOf(run, 659, "Cassor").first, "PathCassor");
    EXPECT_EQ(PlaceOf(run, 660, "Cassor").first, "PathHigh");
    EXPECT_NEAR(PlaceOf(run, 660, "Cassor").second, 24.05f, 0.001f);
    EXPECT_EQ(run.DrawnSpans("ShotDoneFlag"), (Spans{{689, kLast}}));
    // The gym runs on its own, in the state the game starts in.
    EXPECT_EQ(run.DrawnSpans("InLevelFlag"), (Spans{{0, kLast}}));
}

class GymTimeActionsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymTimeActionsInPlay, TheBurstAndTheSparksFollowTheDirector)
{
    auto* burst = Find("Burst")->GetComponent<engine::ParticleSystem>();
    auto* sparks = Find("Sparks")->GetComponent<engine::ParticleSystem>();
    PlayTo(79);
    EXPECT_EQ(burst->GetParticleCount(), 0);
    EXPECT_FALSE(sparks->IsPlaying());
    PlayTo(90);
    EXPECT_EQ(burst->GetParticleCount(), 12) << "one burst, the system itself never plays";
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_GT(sparks->GetParticleCount(), 0);
    PlayTo(270);
    EXPECT_FALSE(sparks->IsPlaying()) << "stopped as the block is taken away";
}

TEST_F(GymTimeActionsInPlay, TheCameraShakesOnceAndTheShotIsReportedUnbuilt)
{
    engine::Transform* camera = Find("Camera")->GetTransform();
    const engine::Vector3 rest(15.0f, 5.0f, -16.0f);
    PlayTo(655);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "Unimplemented"));
    float largest = 0.0f;
    for (int frame = 656; frame <= 690; ++frame)
    {
        PlayTo(frame);
        largest = std::max(largest, engine::Distance(camera->GetLocalPosition(), rest));
    }
    EXPECT_GT(largest, 0.2f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Unimplemented"));
    PlayTo(700);
    engine::test::ExpectNear(camera->GetLocalPosition(), rest);
}

}  // namespace
}  // namespace holms
