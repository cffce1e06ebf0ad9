// The interactive props' gym: Odile walks past a chime she rings (a lamp answers it and stage time is
// eased to the chime's moment), a button in a trigger box, a lever that switches her path's branch, a gate
// used by itself as she crosses its marker, a bell on a passing raft she uses from a dock, and a glitch
// panel that holds the clock in glitch time until she presses again; state machines watch the props and
// raise flags. Played by the game on its shipped script (the stick held forwards, X at each prop), and
// stepped frame by frame on it.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/input/Controller.h"
#include "interaction/interactives/InteractiveGlitchPanel.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_InteractiveProps";

// The first frame from which the named renderer is drawn for good; -1 when it never is.
int DrawnFrom(const test::GymRun& run, const std::string& name)
{
    int from = -1;
    for (size_t frame = 0; frame < run.frames.size(); ++frame)
    {
        if (!run.IsDrawnIn(frame, name))
            from = -1;
        else if (from < 0)
            from = static_cast<int>(frame);
    }
    return from;
}

TEST(GymInteractiveProps, OdileUsesEachPropAndTheWatchersAnswer)
{
    const test::GymRun run = test::PlayGym(kGym);
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 541u);

    // Each use in the frame of its press (the gate when she crosses it), in order along the path; the
    // raft's bell again each time it is usable while she and the raft are in the dock.
    const std::pair<const char*, int> uses[] = {{"Odile used Chime", 60},
                                                {"Odile used Button", 110},
                                                {"Odile used Lever", 160},
                                                {"Odile used GlitchPanel", 300}};
    for (const auto& [use, frame] : uses)
        EXPECT_EQ(run.FirstEvent(use), frame) << use;
    const int gate = run.FirstEvent("Odile used Gate");
    EXPECT_GT(gate, 160);
    EXPECT_LT(gate, 240);
    const int bell = run.FirstEvent("Odile used RaftBell");
    EXPECT_GT(bell, 60);
    EXPECT_LT(bell, 130);
    EXPECT_GT(run.FirstEvent("Odile used RaftBell", bell + 1), bell) << "used again once usable again";

    // The chime's lamp answers the ring a quarter of a second after the interact moment, and the clock
    // is eased forwards to half a second past Odile's arrival at the chime.
    EXPECT_EQ(DrawnFrom(run, "ChimeLamp"), 83);
    EXPECT_GT(run.StageTimeAt(76) - run.StageTimeAt(60), 0.45f) << "more than the stick's quarter second";
    // The lever sent her down the right branch.
    EXPECT_EQ(run.frames[260].line["objects"][0]["spline"], "Path_Right");
    // The glitch panel holds stage time until the second press.
    EXPECT_EQ(run.StageTimeAt(320), run.StageTimeAt(410));
    EXPECT_GT(run.StageTimeAt(450), run.StageTimeAt(410) + 0.5f);

    // The watchers: the lever's flag from its use, the chime's once its animator rings, the button's
    // while the button is offered.
    EXPECT_EQ(DrawnFrom(run, "LeverFlag"), 160);
    EXPECT_EQ(DrawnFrom(run, "ChimeFlag"), 68);
    EXPECT_TRUE(run.IsDrawnIn(100, "ButtonFlag"));
    EXPECT_FALSE(run.IsDrawnIn(90, "ButtonFlag"));
    EXPECT_FALSE(run.IsDrawnIn(140, "ButtonFlag"));
}

class GymInteractivePropsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
    }
    static int32_t Hash(const char* name) { return engine::Animator::StringToHash(name); }
};

TEST_F(GymInteractivePropsInPlay, TheChimesAnimatorTutorialAndRumbleFollowItsZone)
{
    auto* chime = Find("Chime")->GetComponent<engine::Animator>();
    auto* tutorial = Find("Tutorial")->GetComponent<engine::Animator>();
    engine::Controller* pad = player.GetPad();
    PlayTo(30);
    EXPECT_FALSE(chime->GetBool(Hash("Offered")));
    EXPECT_FALSE(tutorial->GetBool(Hash("Showing")));
    bool rumbled = false;
    for (int frame = 31; frame <= 58; ++frame)
    {
        PlayTo(frame);
        rumbled = rumbled || pad->GetVibration(0) > 0.0f;
    }
    EXPECT_TRUE(rumbled) << "entering a chime's zone rumbles";
    EXPECT_TRUE(chime->GetBool(Hash("Offered"))) << "in the chime's zone";
    EXPECT_TRUE(tutorial->GetBool(Hash("Showing"))) << "the interact prompt shows";
    PlayTo(70);
    EXPECT_EQ(chime->GetCurrentAnimatorStateInfo(0).shortNameHash, Hash("Ringing"));
}

TEST_F(GymInteractivePropsInPlay, TheRaftsBellIsOnlyUsableWhileTheRaftIsInTheDock)
{
    auto* bell = Find("RaftBell")->GetComponent<SimpleInteractiveObject>();
    PlayTo(30);
    EXPECT_FALSE(bell->isActivated()) << "the raft is not in the dock yet";
    PlayTo(120);
    EXPECT_TRUE(bell->isActivated());
    PlayTo(180);
    EXPECT_FALSE(bell->isActivated()) << "it has left";
}

TEST_F(GymInteractivePropsInPlay, TheGlitchPanelRunsGlitchTimeUntilThePressAfter)
{
    auto* panel = Find("GlitchPanel")->GetComponent<InteractiveGlitchPanel>();
    PlayTo(299);
    EXPECT_FALSE(AltTimeManager::IsActive);
    PlayTo(340);
    EXPECT_TRUE(AltTimeManager::IsActive);
    EXPECT_EQ(panel->GetActivatingCharacter(), Find("Odile")->GetComponent<Character>());
    // The stick scrubs the glitch clock while stage time stands.
    const float stage = StageTime();
    const float glitch = StageTimeManager::GetTime(TimeType::AltTime_Glitch);
    PlayTo(400);
    EXPECT_EQ(StageTime(), stage);
    EXPECT_GT(StageTimeManager::GetTime(TimeType::AltTime_Glitch), glitch + 0.5f);
    PlayTo(440);
    EXPECT_FALSE(AltTimeManager::IsActive);
    EXPECT_EQ(panel->GetActivatingCharacter(), nullptr);
}

}  // namespace
}  // namespace holms
