// The glitch playground's gym: Odile walks past a playground that opens as she passes 3 m (its rides
// follow the act and glitch time), a TV that shows the Perrin programme and then the secret game as she
// stands by their markers once the level is in Act2, a glitch panel she uses at 14 m and again to leave
// glitch time (a state machine follows glitch time), and a stretch at 18 m where the input is blocked
// for a second and the cinematic bars slide in and out. Played by the game on its shipped script (the
// stick forwards, X twice at the panel), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "flow/levels/LetterboxHelper.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_GlitchPlayground";

TEST(GymGlitchPlayground, TheScreensAndTheGlitchFlagFollowOdile)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    // The Perrin programme within 1.4 m of 6 m, the secret game of 10 m; glitch time between the two
    // uses of the panel; the clock stands at 18 m for the second of blocked input.
    EXPECT_EQ(run.DrawnSpans("PerrinScreen"), (test::Spans{{91, 146}}));
    EXPECT_EQ(run.DrawnSpans("SecretScreen"), (test::Spans{{171, 226}}));
    EXPECT_EQ(run.FirstEvent("Odile used Panel"), 280);
    EXPECT_EQ(run.DrawnSpans("GlitchFlag"), (test::Spans{{287, 339}}));
    EXPECT_EQ(run.StageTimeAt(300), run.StageTimeAt(330)) << "stage time stands in glitch time";
    EXPECT_EQ(run.StageTimeAt(425), run.StageTimeAt(475)) << "the input is blocked";
    EXPECT_GT(run.StageTimeAt(500), run.StageTimeAt(475));
}

class GymGlitchPlaygroundInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymGlitchPlaygroundInPlay, TheRidesFollowTheOpeningTheActAndGlitchTime)
{
    auto* rides = Find("Playground")->GetComponent<engine::Animator>();
    const std::pair<int, const char*> steps[] = {
        {30, "Closed"}, {70, "Slide"}, {300, "Glitch"}, {350, "Slide"}};
    for (const auto& [frame, ride] : steps)
    {
        PlayTo(frame);
        EXPECT_EQ(rides->GetCurrentAnimatorStateInfo(0).shortNameHash, engine::Animator::StringToHash(ride))
            << frame << " (Act2 from the start: its ride once open)";
    }
    EXPECT_FALSE(AltTimeManager::IsActive);
}

TEST_F(GymGlitchPlaygroundInPlay, TheBarsSlideInWhileTheInputIsBlockedAndOutAfter)
{
    LetterboxHelper* bars = LetterboxHelper::instance();
    const struct
    {
        int frame;
        LetterboxHelper::LetterboxState state;
        float extension;
    } steps[] = {{410, LetterboxHelper::LetterboxState::Off, 0.0f},
                 {440, LetterboxHelper::LetterboxState::On, 1.0f},
                 {470, LetterboxHelper::LetterboxState::On, 1.0f},
                 {500, LetterboxHelper::LetterboxState::Off, 0.0f}};
    for (const auto& step : steps)
    {
        PlayTo(step.frame);
        EXPECT_EQ(bars->state, step.state) << step.frame;
        EXPECT_EQ(bars->letterboxPercent(), step.extension) << step.frame;
    }
}

}  // namespace
}  // namespace holms
