// The acts' and achievements' gym: a director state machine follows Odile along her path and moves the
// level through its acts (Act1 at 4 m; at 8 m it reads the act and sets the next from a variable; Act6
// at 20 m), activates a trophy at 6 m and lights her lantern at 10 m; lamps, banners and signs follow
// the act, the build and the level in play, and Act6 stops a metronome's state machine and lifts a time
// block. Achievements are reported for the trophy, the lantern's light, a moment held, a moment viewed
// twice (with and without the lantern's light) and the lifted block; a moment passed in the dark is not.
// Played by the game on its shipped script (forwards, a hold at 13 m, back from 18 m to 13 m and
// forwards again), and stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"
#include "flow/levels/ActManager.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_ActsAndAchievements";
constexpr int kLast = 840;

using test::Spans;

TEST(GymActsAndAchievements, TheActsMoveTheLevelAndTheAchievementsAreReported)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), static_cast<size_t>(kLast + 1));

    // In this order and frame: Odile at 6 m, 10 m, a second held at 13 m, back into the view at 17 m
    // (its second view) and into it again from behind (its third), and at 20 m.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "act LevelIntro"},
        {79, "intro finished: act Act1"},
        {119, "achievement unlocked: LearnSaw"},
        {159, "act Act2"},
        {199, "lantern lit"},
        {199, "achievement unlocked: TouchTheSky"},
        {292, "achievement unlocked: CatchCloth"},
        {483, "achievement unlocked: MusicStation4"},
        {483, "achievement unlocked: GoFishingWithPulley"},
        {605, "achievement unlocked: MusicStation4"},
        {605, "achievement unlocked: GoFishingWithPulley"},
        {679, "act Act6"},
        {679, "time block Gate lifted"},
        {679, "achievement unlocked: CleanupBoardgame"},
    };
    std::vector<std::pair<int, std::string>> road;
    for (const auto& [frame, event] : run.events)
    {
        if (event.starts_with("act") || event.starts_with("intro") || event.starts_with("achievement") ||
            event == "lantern lit" || event == "time block Gate lifted")
            road.emplace_back(frame, event);
    }
    EXPECT_EQ(road, expected);
    EXPECT_EQ(run.FirstEvent("KillSuperSillyCrow"), -1) << "passed while the lantern was dark";

    const std::pair<const char*, Spans> shown[] = {
        {"ActLamp", {{80, 679}}},          // in Act1 and Act2
        {"Act2Banner", {{159, 678}}},      // in Act2 only
        {"OtherLevelSign", {{0, kLast}}},  // switched only in another level
        {"FullGameSign", {{0, kLast}}},    // this build is never a demo
        {"DemoSign", {}},
        {"LitFlag", {{199, kLast}}},
    };
    for (const auto& [name, spans] : shown)
        EXPECT_EQ(run.DrawnSpans(name), spans) << name;

    // The metronome beats every half second until Act6 switches its machine off.
    const Spans beats = run.DrawnSpans("Beat");
    ASSERT_GE(beats.size(), 10u);
    for (size_t i = 0; i + 1 < beats.size(); ++i)
        EXPECT_NEAR(beats[i + 1].first - beats[i].first, 60, 1) << i;
    EXPECT_LT(beats.back().first, 679);
    EXPECT_EQ(beats.back().second, kLast) << "stopped with its flag up";
}

class GymActsAndAchievementsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
};

TEST_F(GymActsAndAchievementsInPlay, TheDirectorReadsTheActAndSetsTheNextFromAVariable)
{
    engine::StateMachine* director = Find("Director")->GetComponent<engine::StateMachine>();
    PlayTo(150);
    EXPECT_EQ(ActManager::instance()->currentAct(), Act::Act1);
    PlayTo(170);
    EXPECT_EQ(director->FindVariable("was")->intValue, static_cast<int32_t>(Act::Act1));
    EXPECT_EQ(ActManager::instance()->currentAct(), Act::Act2);
}

}  // namespace
}  // namespace holms
