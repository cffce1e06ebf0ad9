// The glitch time's gym (`holms run --scene Gym_GlitchTime`): Odile uses a glitch panel and the level goes
// into glitch time, where stage time stands and the stick drives the glitch clock, on which a ghost walks
// its own path. Leaving glitch time inside the ghost's unsafe stretch eases the glitch clock to the
// stretch's end; leaving it half-way into the safe zone eases it fully in; crossing a marker on the way
// switches the path's gates and eases the clock to an allowed value. A look switches layers while glitch
// time runs, a leaf rides a stream by stage and glitch time together, and a readout shows the glitch
// clock. The shipped script uses the panel twice and then walks Odile on.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
// The leaf's place on its stream at stage plus glitch time: towards the haven's range (9.3 m to
// 10.7 m) over three seconds, across it from 5.5 s to 6.5 s, and on to 18 m over three seconds more.
float LeafAt(float clock)
{
    const auto lerp = [](float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); };
    if (clock < 5.5f)
        return lerp(2.0f, 9.3f, 1.0f - (5.5f - clock) / 3.0f);
    if (clock <= 6.5f)
        return lerp(9.3f, 10.7f, clock - 5.5f);
    return lerp(10.7f, 18.0f, (clock - 6.5f) / 3.0f);
}

float GhostOf(const test::TracedFrame& frame)
{
    return frame.line["objects"][1]["offset"].get<float>();
}

TEST(GymGlitchTime, TheShippedRunEntersAndLeavesGlitchTimeTwiceAndEasesTheGhostWhereItMayStand)
{
    const test::GymRun run = test::PlayGym("Gym_GlitchTime");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    ASSERT_EQ(run.frames.size(), 721u);
    const auto used =
        std::count_if(run.events.begin(), run.events.end(),
                      [](const auto& event) { return event.second == "interaction used: Odile used Panel"; });
    EXPECT_EQ(used, 2);
    for (const test::TracedFrame& frame : run.frames)
    {
        // While glitch time runs stage time stands at the moment Odile used the panel.
        if (frame.frame > 95 && frame.frame < 480)
        {
            EXPECT_NEAR(frame.stageTime, run.frames[95].stageTime, 1e-4f) << frame.frame;
        }
        // The ghost walks its glitch clock at 2 m/s: the leaf rides stage time plus that clock.
        const float clock = frame.stageTime + GhostOf(frame) / 2.0f;
        EXPECT_NEAR(frame.At("Leaf").x, LeafAt(clock), 2e-3f) << frame.frame;
        if (HasFailure())
            return;
    }
    // Left at 6.2 m in the unsafe stretch (5 m to 7 m), the ghost is eased to its end...
    EXPECT_GT(GhostOf(run.frames[226]), 6.0f);
    EXPECT_LT(GhostOf(run.frames[226]), 6.5f);
    EXPECT_NEAR(GhostOf(run.frames[258]), 7.0f, 1e-3f);
    // ...and left at 14.96 m, more than half-way into the safe zone (fully on from 15 m), eased fully in.
    EXPECT_LT(GhostOf(run.frames[454]), 15.0f);
    EXPECT_GT(GhostOf(run.frames[486]), 15.0f);
    EXPECT_NEAR(GhostOf(run.frames[486]), GhostOf(run.frames[720]), 1e-4f) << "and stays there";
}

class GymGlitchTimeInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_GlitchTime");
    }
};

// Glitch time is on from the panel's use to the second press, twice; the look's object and its child take
// the glitch layer meanwhile; the readout shows the glitch clock; crossing the marker at 10 m swaps the
// gates and eases the clock to the allowed 5.5 s.
TEST_F(GymGlitchTimeInPlay, GlitchTimeSwitchesTheLookShowsTheClockAndTheCrossingSwapsTheGates)
{
    std::vector<bool> active;
    std::vector<int> layers;
    std::vector<int> childLayers;
    std::vector<float> glitch;
    std::vector<std::string> readouts;
    engine::GameObject* look = engine::GameObject::Find("GlitchLook");
    engine::GameObject* lookChild = engine::GameObject::Find("GlitchLookChild");
    auto* readout = engine::GameObject::Find("GlitchClock")->GetComponent<engine::Text>();
    auto* before = engine::GameObject::Find("GateBefore")->GetComponent<StageTimeBlocker>();
    auto* after = engine::GameObject::Find("GateAfter")->GetComponent<StageTimeBlocker>();
    bool gatesBeforeCrossing = false;
    bool gatesAfterCrossing = false;
    PlayShippedScript("Gym_GlitchTime",
                      [&](int frame)
                      {
                          active.push_back(AltTimeManager::IsActive);
                          layers.push_back(look->GetLayer());
                          childLayers.push_back(lookChild->GetLayer());
                          glitch.push_back(StageTimeManager::GetTime(TimeType::AltTime_Glitch));
                          readouts.push_back(readout->GetText());
                          if (frame == 300)
                              gatesBeforeCrossing = before->isActivated() && !after->isActivated();
                          if (frame == 400)
                              gatesAfterCrossing = !before->isActivated() && after->isActivated();
                      });
    ASSERT_EQ(active.size(), 721u);
    int steady = 0;
    for (const int frame : {50, 240, 470, 700})
        EXPECT_FALSE(active[static_cast<size_t>(frame)]) << frame;
    for (const int frame : {120, 200, 300, 440})
        EXPECT_TRUE(active[static_cast<size_t>(frame)]) << frame;
    for (size_t i = 0; i < active.size(); ++i)
    {
        EXPECT_EQ(layers[i], active[i] ? 9 : 0) << i;
        EXPECT_EQ(childLayers[i], layers[i]) << i;
        // The readout is written in the frame's updates, before anything that eases the glitch clock later
        // in the frame: compared outside glitch time, where the clock stands.
        if (i > 0 && !active[i] && glitch[i] == glitch[i - 1])
        {
            ASSERT_EQ(readouts[i].rfind("glitch ", 0), 0u) << readouts[i];
            EXPECT_NEAR(std::stof(readouts[i].substr(7)), glitch[i], 0.0051f) << i;
            ++steady;
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(steady, 100);
    EXPECT_NE(readouts[250], readouts[700]) << "the clock stood at another value after each use";
    EXPECT_TRUE(gatesBeforeCrossing);
    EXPECT_TRUE(gatesAfterCrossing);
    // The crossing at 10 m (glitch time 5 s) eases the clock on to the allowed 5.5 s in half a second.
    const auto crossed = std::find_if(glitch.begin(), glitch.end(), [](float t) { return t >= 5.0f; });
    ASSERT_NE(crossed, glitch.end());
    const size_t at = static_cast<size_t>(crossed - glitch.begin());
    EXPECT_GE(glitch[at + 31], 5.5f + 0.0f);
}

}  // namespace
}  // namespace holms
