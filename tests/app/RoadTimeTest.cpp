// The road's clocks as plain `holms` plays them on the shipped script, read back from the run's trace:
// Holm_RoadB's glitch-time stretch (a gate that holds the clock, a glitch panel, an echo walked into its
// haven by the glitch clock), the controllers that the levels push on the clock, the time looks (the
// distortion, the tape rewind, the colour grades, the time-block ghosts and the push-back lean), the hold
// moment and the slowed scrubbing of Holm_RoadA, and the loops that follow the stage clock.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "tests/app/RoadTrace.h"

namespace holms::app
{
namespace
{
using Frame = test::RoadFrame;

class RoadTimeTest : public test::TracedRoadTest<RoadTimeTest>
{
public:
    static constexpr const char* kTraceName = "road-time";
};

TEST_F(RoadTimeTest, TheRoadIsPlayedToItsEnd)
{
    ASSERT_TRUE(report->error.empty()) << report->error;
    EXPECT_EQ(report->levelsFinished, (std::vector<std::string>{"RoadA", "RoadB", "RoadSnapshot"}));
    ASSERT_EQ(frames->size(), static_cast<size_t>(report->frames));
}

// Holm_RoadB: the gate holds the clock until Odile uses the glitch panel; in glitch time stage time stands
// while the stick walks the echo along its own path by the glitch clock; the echo in its haven lifts the
// gate, and the interact button leaves glitch time with the echo still there.
TEST_F(RoadTimeTest, RoadBsGlitchStretchOpensTheGateWhileStageTimeStands)
{
    const int loaded = FrameOf("level loaded: RoadB");
    const int panel = FrameOf("interaction used: Odile used Panel", loaded);
    const int entered = FrameOf("glitch time entered", loaded);
    const int lifted = FrameOf("time block Gate lifted", loaded);
    const int left = FrameOf("glitch time left", loaded);
    const int ended = FrameOf("level ended", loaded);
    ASSERT_GT(loaded, 0);
    EXPECT_LT(FrameOf("time block Gate set", loaded - 5), loaded + 5) << "the gate is set as the level loads";
    ASSERT_GT(panel, loaded);
    ASSERT_GT(entered, panel) << "the panel takes the level into glitch time at its use's interact moment";
    ASSERT_GT(lifted, entered);
    ASSERT_GT(left, lifted);
    ASSERT_GT(ended, left);
    EXPECT_EQ(FrameOf("glitch time entered", left), -1) << "once";

    // The panel's time shift eases stage time for half a second from the use; then it stands.
    const int shifted = panel + 31;
    const float standing = At(shifted).stageTime;
    for (int frame = loaded; frame < ended; ++frame)
    {
        const Frame& now = At(frame);
        const bool active = frame >= entered && frame < left;
        EXPECT_EQ(now.looks.at("glitch").value("active", false), active) << frame;
        if (active && frame >= shifted)
        {
            EXPECT_EQ(now.stageTime, standing) << frame;
        }
        else if (active)
        {
            EXPECT_GE(now.stageTime, At(frame - 1).stageTime) << "only the shift moves it, frame " << frame;
        }
        else if (frame > loaded + 1)
        {
            EXPECT_EQ(now.looks.at("glitch").value("clock", -1.0f),
                      At(frame - 1).looks.at("glitch").value("clock", -2.0f))
                << "the glitch clock moves only in glitch time, frame " << frame;
        }
        if (HasFailure())
            return;
    }
    // The echo walks 2 m a glitch second from the start of its path to its haven at 8 m and stays there.
    EXPECT_EQ(At(entered).offsets.at("Echo"), 0.0f);
    for (const int frame : {left, left + 60, ended - 1})
    {
        EXPECT_NEAR(At(frame).offsets.at("Echo"), 8.0f, 1.0f) << frame;
        EXPECT_NEAR(At(frame).offsets.at("Echo"), 2.0f * At(frame).Look("glitch", "clock"), 1e-3f) << frame;
    }
    // Before the gate lifts, the stick forward holds Odile before it (at 10 m).
    float furthest = 0.0f;
    for (int frame = loaded; frame < panel; ++frame)
        furthest = std::max(furthest, At(frame).offsets.at("Odile"));
    EXPECT_GT(furthest, 8.5f);
    EXPECT_LT(furthest, 10.0f);
}

// Using the glitch panel shifts stage time, eased over half a second, to the moment Odile is at the panel.
TEST_F(RoadTimeTest, UsingThePanelShiftsTheClockToOdileAtThePanel)
{
    const int panel = FrameOf("interaction used: Odile used Panel");
    ASSERT_GT(panel, 0);
    EXPECT_GT(std::fabs(At(panel).offsets.at("Odile") - 6.0f), 0.1f) << "she is used it off its centre";
    EXPECT_NEAR(At(panel + 35).offsets.at("Odile"), 6.0f, 1e-3f);
}

// Each controller the levels push is pushed once by its owner and popped again, and drives the clock as it
// should meanwhile: the snapshot's camera focus holds it, the memory's cut-in plays it half a second ahead
// and back, Holm_RoadB's lerp brings it to the moment past the gate and its automatic playback plays it on
// at the forward scrub speed.
TEST_F(RoadTimeTest, EachPushedControllerIsPushedAndPoppedAndDrivesTheClock)
{
    struct Case
    {
        const char* name;
        int minFrames;
        int maxFrames;
    };
    const Case cases[] = {{"a camera focus for 1.00 s", 58, 64},
                          {"an interaction cut-in of 0.50 s", 70, 82},
                          {"a lerp to 5.00 s", 30, 200},
                          {"an automatic playback", 30, 200}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int pushed = FrameOf(std::string("time controller pushed: ") + c.name);
        const int popped = FrameOf(std::string("time controller popped: ") + c.name, pushed);
        ASSERT_GT(pushed, 0);
        ASSERT_GT(popped, pushed);
        EXPECT_GE(popped - pushed, c.minFrames);
        EXPECT_LE(popped - pushed, c.maxFrames);
        EXPECT_EQ(FrameOf(std::string("time controller pushed: ") + c.name, pushed + 1), -1) << "once";
        // The focus takes over after the clock's step of its frame; the others start from the frame before.
        const std::string name = c.name;
        const float start = At(name.starts_with("a camera focus") ? pushed : pushed - 1).stageTime;
        float highest = start;
        for (int frame = pushed; frame < popped; ++frame)
            highest = std::max(highest, At(frame).stageTime);
        if (name.starts_with("a camera focus"))
        {
            EXPECT_FLOAT_EQ(highest, start);
            EXPECT_FLOAT_EQ(At(popped).stageTime, start);
        }
        else if (name.starts_with("an interaction cut-in"))
        {
            EXPECT_NEAR(highest, start + 0.5f, 1e-3f);
            EXPECT_NEAR(At(popped).stageTime, start, 1e-3f);
        }
        else if (name.starts_with("a lerp"))
        {
            EXPECT_FLOAT_EQ(At(popped).stageTime, 5.0f);
            EXPECT_NEAR(At(pushed + 20).stageTime - At(pushed + 10).stageTime, 10.0f * 1.5f / 60.0f, 1e-3f);
        }
        else
        {
            EXPECT_NEAR(At(pushed + 20).stageTime - At(pushed + 10).stageTime, 10.0f * 1.5f / 60.0f, 1e-3f);
        }
    }
}

// The distortion is off in every level's intro and throughout the snapshot (until the game leaves it);
// pressed into Holm_RoadB's gate the block pulls the distortion, the block's colour grade, a ghost of each
// character and the camera's lean; running back, the tape rewind follows.
TEST_F(RoadTimeTest, TheTimeLooksFollowTheClock)
{
    for (const char* level : {"RoadA", "RoadB", "RoadSnapshot"})
    {
        SCOPED_TRACE(level);
        const int loaded = FrameOf(std::string("scene loaded: Holm_") + level);
        const int intro = FrameOf("intro finished", loaded);
        ASSERT_GT(intro, loaded);
        for (int frame = loaded + 2; frame < intro; ++frame)
            EXPECT_EQ(At(frame).Look("distort", "strength"), 0.0f) << frame;
    }
    const int snapshot = FrameOf("level loaded: RoadSnapshot");
    for (int frame = snapshot + 2; frame < FrameOf("game state State_Loading", snapshot); ++frame)
        EXPECT_EQ(At(frame).Look("distort", "strength"), 0.0f) << frame;

    const int roadB = FrameOf("level loaded: RoadB");
    const int panel = FrameOf("interaction used: Odile used Panel", roadB);
    // The push-back's strength is the block grade's input; the looks ease towards it.
    int pressed = 0;
    int run = 0;
    for (int frame = roadB + 2; frame < panel; ++frame)
    {
        const Frame& now = At(frame);
        run = now.Look("gradeByBlock", "push") > 0.3f ? run + 1 : 0;
        if (run < 20)
            continue;
        ++pressed;
        EXPECT_GT(now.Look("distort", "block"), 0.2f) << frame;
        EXPECT_GT(now.Look("gradeByBlock", "blend"), 0.3f) << frame;
        EXPECT_EQ(now.Look("ghosts", "forward"), 2.0f) << "one of each character, frame " << frame;
        EXPECT_GT(now.Look("lean", "force"), 0.3f) << frame;
    }
    EXPECT_GT(pressed, 30) << "the script presses into the gate for more than half a second";
    EXPECT_EQ(At(FrameOf("intro finished", roadB)).Look("ghosts", "forward"), 0.0f)
        << "none before the gate is near";

    // The rewind follows how fast the clock runs back (-1 at the forward scrub's speed, 1.5 stage seconds a
    // second), easing at four a second; forwards it is off.
    const int roadA = FrameOf("scene loaded: Holm_RoadA");
    auto running = [](int frame, int direction)
    {
        for (int earlier = frame - 15; earlier < frame; ++earlier)
        {
            if ((At(earlier + 1).stageTime - At(earlier).stageTime) * static_cast<float>(direction) <= 0.0f)
                return false;
        }
        return true;
    };
    int back = 0;
    for (int frame = roadA + 30; frame < FrameOf("level ended", roadA); ++frame)
    {
        const float amount = At(frame).Look("rewind", "amount");
        if (running(frame, -1))
        {
            ++back;
            EXPECT_LT(amount, -0.3f) << frame;
            const float speed = (At(frame).stageTime - At(frame - 1).stageTime) * 60.0f / 1.5f;
            EXPECT_NEAR(amount, std::clamp(speed, -1.0f, 0.0f), 0.3f) << frame;
        }
        else if (running(frame, 1))
        {
            EXPECT_EQ(amount, 0.0f) << frame;
        }
    }
    EXPECT_GT(back, 10) << "the script scrubs Holm_RoadA back";
}

// Holm_RoadB's canal: each boat walks 2 m a second of its own time from 2 m along: the buoy's time is
// stage time plus three seconds, the raft's gains half a real second each second, the ferry's gains a
// real second each second and, past eight seconds ahead, loops back by four; the duck runs with stage
// time until the reeds at 8 m and three tenths of a second ahead of it after them, whichever way it went.
TEST_F(RoadTimeTest, RoadBsBoatsFollowTheirOwnTimes)
{
    const int loaded = FrameOf("scene loaded: Holm_RoadB");
    const int ended = FrameOf("level ended", loaded);
    auto timeOf = [](float offset) { return (offset - 2.0f) / 2.0f; };
    // The panel's time shift sets the clock after the boats have walked, so they trail it by a frame then.
    const int panel = FrameOf("interaction used: Odile used Panel", loaded);
    float raftAhead = 0.0f;
    int crossedReeds = -100;
    for (int frame = loaded + 2; frame < ended; ++frame)
    {
        if (frame >= panel && frame <= panel + 31)
            continue;
        SCOPED_TRACE(frame);
        const Frame& now = At(frame);
        const float t = now.stageTime;
        auto ahead = [&](const char* boat) { return timeOf(now.offsets.at(boat)) - t; };
        if (now.offsets.at("Buoy") < 29.9f)
        {
            EXPECT_NEAR(ahead("Buoy"), 3.0f, 1e-3f);
        }
        if (now.offsets.at("Ferry") < 29.9f)
        {
            EXPECT_GE(ahead("Ferry"), -1e-3f);
            EXPECT_LE(ahead("Ferry"), 8.0f + 1e-3f);
        }
        if (now.offsets.at("Raft") < 29.9f)
        {
            EXPECT_GE(ahead("Raft"), raftAhead - 1e-3f) << "the raft never falls back";
            raftAhead = ahead("Raft");
        }
        // The shift at the reeds blends in (and out, crossed back) over half a second.
        const float duck = now.offsets.at("Duck");
        if ((duck < 8.0f) != (At(frame - 1).offsets.at("Duck") < 8.0f))
            crossedReeds = frame;
        if (frame - crossedReeds <= 31)
        {
        }
        else if (duck < 8.0f)
        {
            EXPECT_NEAR(ahead("Duck"), 0.0f, 1e-3f);
        }
        else if (duck > 10.0f && duck < 29.9f)
        {
            EXPECT_NEAR(ahead("Duck"), 0.3f, 1e-3f);
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(raftAhead, 3.0f);
}

// Holm_RoadA's frog keeps its own rhythm: while Odile is by its pond (6 m to 9 m along her path) it hops
// in real time, 2 m a second, from one of its resting stones (0, 4 and 7.6 m round the pond) to the next,
// also while stage time stands; once she has gone it finishes its hop (two seconds at most) and rests.
TEST_F(RoadTimeTest, RoadAsFrogHopsInRealTimeBetweenItsStonesWhileOdileIsNear)
{
    const int loaded = FrameOf("scene loaded: Holm_RoadA");
    const int ended = FrameOf("level ended", loaded);
    int hoppedWhileTimeStood = 0;
    int lastNear = -1;
    int still = 0;
    for (int frame = loaded + 2; frame < ended; ++frame)
    {
        const Frame& now = At(frame);
        const Frame& before = At(frame - 1);
        const float hop = now.offsets.at("Frog") - before.offsets.at("Frog");
        const float odile = now.offsets.at("Odile");
        if (odile > 6.0f && odile < 9.0f)
            lastNear = frame;
        if (hop > 0.0f && now.stageTime == before.stageTime)
            ++hoppedWhileTimeStood;
        if (hop > 0.0f)
        {
            EXPECT_NEAR(hop, 2.0f / 60.0f, 1e-3f) << frame;
            EXPECT_LE(frame - lastNear, 125) << "it finishes the hop it is on and sits down, frame " << frame;
        }
        still = hop == 0.0f ? still + 1 : 0;
        if (still == 30)
        {
            const float at = now.offsets.at("Frog");
            EXPECT_TRUE(std::fabs(at) < 0.05f || std::fabs(at - 4.0f) < 0.05f || std::fabs(at - 7.6f) < 0.05f)
                << "resting at " << at << ", frame " << frame;
        }
    }
    EXPECT_GT(hoppedWhileTimeStood, 60);
}

// Holm_RoadA: the player waits at the viewpoint and its hold moment is found, with its build-up and found
// sounds; near the beacon the same stick scrubs at half speed.
TEST_F(RoadTimeTest, RoadAsViewpointHoldsAMomentAndItsBeaconSlowsTheScrub)
{
    const int roadA = FrameOf("level loaded: RoadA");
    const int found = FrameOf("hold moment found at Viewpoint", roadA);
    ASSERT_GT(found, roadA);
    EXPECT_LT(found, FrameOf("level ended", roadA));
    int buildUp = -1;
    int foundSound = -1;
    for (int frame = roadA; frame <= found; ++frame)
    {
        for (const std::string& voice : At(frame).voices)
        {
            if (voice == "started HoldMoment_Buildup" && buildUp < 0)
                buildUp = frame;
            if (voice == "started HoldMoment_Found")
                foundSound = frame;
        }
    }
    EXPECT_GT(buildUp, roadA);
    EXPECT_EQ(foundSound, found);
    // The hold takes a second and a half of holding Odile in the viewpoint's zone.
    EXPECT_GE(found - buildUp, 89);

    // Stage seconds a frame with the stick forward, away from the beacon and next to it.
    std::vector<float> open;
    std::vector<float> hushed;
    for (int frame = found; frame < FrameOf("beacon sequence started", found); ++frame)
    {
        const float step = At(frame).stageTime - At(frame - 1).stageTime;
        const float at = At(frame).offsets.at("Odile");
        if (step <= 0.0f)
            continue;
        if (at > 8.0f && at < 9.0f)
            open.push_back(step);
        if (at > 10.8f && at < 11.2f)
            hushed.push_back(step);
    }
    ASSERT_FALSE(open.empty());
    ASSERT_FALSE(hushed.empty());
    EXPECT_NEAR(*std::max_element(hushed.begin(), hushed.end()), 0.5f * open.back(), 0.1f * open.back());
}

// The fountain's and the well's particle loops and the brook's sound show one state at one stage time,
// whether the clock came to it forwards or back: Holm_RoadA plays its first seconds three times (the intro,
// the scrub back, and on). An emission step reached within a float's precision of the frame before keeps
// that frame's particles, so moments that close to a step are left out.
TEST_F(RoadTimeTest, RoadAsLoopsAreAtEqualStatesAtEqualStageTimes)
{
    const int roadA = FrameOf("level loaded: RoadA");
    const int ended = FrameOf("level ended", roadA);
    auto nearStep = [](float time) { return std::fabs(time * 2.0f - std::round(time * 2.0f)) < 1e-4f; };
    int compared = 0;
    for (int a = roadA + 2; a < ended; ++a)
    {
        for (int b = a + 30; b < ended; ++b)
        {
            const Frame& first = At(a);
            const Frame& second = At(b);
            if (std::fabs(first.stageTime - second.stageTime) > 2e-4f || nearStep(first.stageTime))
                continue;
            ++compared;
            for (const char* loop : {"particleLoopFountain", "recordedLoopWell"})
            {
                const nlohmann::json& x = first.looks.at(loop);
                const nlohmann::json& y = second.looks.at(loop);
                EXPECT_EQ(x["count"], y["count"]) << loop << " frames " << a << " and " << b;
                for (size_t axis = 0; axis < 3; ++axis)
                    EXPECT_NEAR(x["mean"][axis].get<float>(), y["mean"][axis].get<float>(), 5e-3f)
                        << loop << " frames " << a << " and " << b;
            }
            const nlohmann::json& x = first.looks.at("loopingAudioBrook");
            const nlohmann::json& y = second.looks.at("loopingAudioBrook");
            if (x["forwards"].is_number() && y["forwards"].is_number())
            {
                EXPECT_NEAR(x["forwards"].get<float>(), y["forwards"].get<float>(), 5e-3f)
                    << a << " and " << b;
            }
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace holms::app
