// What the road's levels pose and switch by the clock, read back from the trace of plain `holms` on the
// shipped script: Holm_RoadB's veil moved to the glitch layer while glitch time runs, its echo eased
// across the ford, its arch posed by stage time from the moment Odile passes it, its beacon lamp turning
// only within its time window; Holm_RoadA's windmill posed by stage time, its gate bell rung each time
// Odile steps into the gateway, the weir heard only near it, louder the nearer she is; the snapshot's
// wicket, which shuts the way back once Odile has gone through it; Holm_RoadB's ferry bell, usable only
// at the landing; and its glitch camera, blended in and out over the game-wide camera settings' glitch
// blend times.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "camera/director/CameraController.h"
#include "camera/director/CameraPriorityLayer.h"
#include "interaction/interactives/SimpleInteractiveObject.h"
#include "splines/SplineObject.h"
#include "stagetime/clock/AltTimeManager.h"
#include "tests/app/RoadInPlay.h"
#include "tests/app/RoadTrace.h"

namespace holms::app
{
namespace
{
using test::RoadFrame;

class RoadClockworkTest : public test::TracedRoadTest<RoadClockworkTest>
{
public:
    static constexpr const char* kTraceName = "road-clockwork";

protected:
    /// The frames of a level: from the second after its scene was loaded (when its objects have
    /// settled) to the frame it ended.
    static std::pair<int, int> Level(const std::string& level)
    {
        const int loaded = FrameOf("scene loaded: Holm_" + level);
        return {loaded + 2, FrameOf("level ended", loaded)};
    }
    static const nlohmann::json& Entry(int frame, const std::string& kindAndName)
    {
        static const nlohmann::json none;
        const auto found = At(frame).looks.find(kindAndName);
        return found == At(frame).looks.end() ? none : found->second;
    }
};

// The veil and its cloth are on the glitch layer (9) in exactly the frames of glitch time, on the
// default layer (0) before and after.
TEST_F(RoadClockworkTest, RoadBsVeilIsOnTheGlitchLayerOnlyInGlitchTime)
{
    const auto [from, to] = Level("RoadB");
    ASSERT_GT(from, 0);
    int onGlitchLayer = 0;
    for (int frame = from; frame < to; ++frame)
    {
        const nlohmann::json& veil = Entry(frame, "layerToggleVeil");
        ASSERT_FALSE(veil.is_null()) << frame;
        const bool glitch = At(frame).looks.at("glitch").value("active", false);
        const int layer = glitch ? 9 : 0;
        EXPECT_EQ(veil["layer"], layer) << frame;
        EXPECT_EQ(veil["children"], nlohmann::json::array({layer})) << frame;
        onGlitchLayer += glitch ? 1 : 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(onGlitchLayer, 60) << "the road spends more than a second in glitch time";
}

// Holm_RoadB's ford: glitch time may not end with the echo in it, and as the echo, walked by the glitch
// clock, reaches it (4 m along its path) the clock eases over 0.3 s to 2.6 s (the echo on the far bank,
// 5.2 m along), and the stick takes it on from there.
TEST_F(RoadClockworkTest, RoadBsEchoHopsTheFordInGlitchTime)
{
    const auto [from, to] = Level("RoadB");
    ASSERT_GT(from, 0);
    int crossed = from;
    while (crossed < to && At(crossed).offsets.at("Echo") <= 4.0f)
        ++crossed;
    ASSERT_LT(crossed, to) << "the echo never reaches the ford";
    EXPECT_TRUE(At(crossed).looks.at("glitch").value("active", false));
    auto clock = [](int frame) { return At(frame).Look("glitch", "clock"); };
    int settled = crossed;
    while (settled < crossed + 30 && clock(settled) != 2.6f)
        ++settled;
    EXPECT_GE(settled - crossed, 16) << "eased over 0.3 s";
    EXPECT_LE(settled - crossed, 20) << "eased over 0.3 s";
    for (int frame = crossed; frame < settled; ++frame)
        EXPECT_LT(clock(frame), clock(frame + 1)) << frame;
    EXPECT_GT(clock(settled + 10), 2.6f) << "the stick goes on from the far bank";
}

// Each stage-time animator poses its states from the clock: (stage time − start) ÷ the state's length
// (4 s, looping), 0 before the start. The windmill starts at 0; the arch starts when Odile passes it at
// 14 m, as its sync marker works out (so it stands still until then and turns after).
TEST_F(RoadClockworkTest, TheStageTimeAnimatorsArePosedByTheClockFromTheirStart)
{
    struct Case
    {
        const char* level;
        const char* animator;
        float passing;  // Odile's offset at the start; below 0 for a start of 0
    };
    for (const Case& c : {Case{"RoadA", "Windmill", -1.0f}, Case{"RoadB", "Arch", 14.0f}})
    {
        SCOPED_TRACE(c.animator);
        const auto [from, to] = Level(c.level);
        ASSERT_GT(from, 0);
        const std::string name = std::string("stageTimeAnimator") + c.animator;
        // The frame after the start is set (the first frame of play) on.
        const float start = Entry(from + 1, name).value("start", -1.0f);
        if (c.passing < 0.0f)
        {
            EXPECT_EQ(start, 0.0f);
        }
        else
        {
            // The stage time at which Odile passes the arch, from the frames either side of it.
            int passed = from + 1;
            while (passed < to && At(passed).offsets.at("Odile") < c.passing)
                ++passed;
            ASSERT_LT(passed, to) << "Odile never passes the arch";
            EXPECT_GE(start, At(passed - 1).stageTime - 1e-3f);
            EXPECT_LE(start, At(passed).stageTime + 1e-3f);
        }
        int turning = 0;
        for (int frame = from + 2; frame < to; ++frame)
        {
            const nlohmann::json& now = Entry(frame, name);
            ASSERT_FALSE(now.is_null()) << frame;
            EXPECT_EQ(now.value("start", -1.0f), start) << frame;
            // The pose is written before the frame's clock may still move (a pushed controller's step):
            // it is that of this frame's stage time or the last one's.
            const float time = now.value("time", -1.0f);
            bool matches = false;
            for (const float t : {At(frame).stageTime, At(frame - 1).stageTime})
                matches =
                    matches || std::fabs(time - std::fmod(std::max(0.0f, t - start) / 4.0f, 1.0f)) < 1e-3f;
            EXPECT_TRUE(matches) << "pose " << time << " at stage time " << At(frame).stageTime << ", frame "
                                 << frame;
            turning += time != Entry(frame - 1, name).value("time", -1.0f) ? 1 : 0;
            if (HasFailure())
                return;
        }
        EXPECT_GT(turning, 60);
    }
}

// The beacon lamp of Holm_RoadB turns with stage time (90° a second) only in its window: the three
// stage seconds from the moment Odile's hold at the beacon sets it off. Outside the window it stands as
// it was left.
TEST_F(RoadClockworkTest, RoadBsBeaconLampTurnsOnlyInItsTimeWindow)
{
    const auto [from, to] = Level("RoadB");
    ASSERT_GT(from, 0);
    const float start = Entry(to - 1, "timeWindowBeaconLamp").value("start", -1.0f);
    ASSERT_GT(start, 0.0f) << "the hold's time is known by the level's end";
    const int used = FrameOf("interaction used: Odile used Beacon", from);
    ASSERT_GT(used, from);
    EXPECT_GT(start, At(used).stageTime) << "the window opens once Odile has used the beacon";
    auto yaw = [](const nlohmann::json& window)
    {
        const nlohmann::json& q = window["rotation"];
        return 2.0f * std::atan2(q[1].get<float>(), q[3].get<float>()) * 57.29578f;
    };
    int opened = 0;
    for (int frame = from + 2; frame < to; ++frame)
    {
        const nlohmann::json& window = Entry(frame, "timeWindowBeaconLamp");
        ASSERT_FALSE(window.is_null()) << frame;
        const float known = window.value("start", -1.0f);
        const float t = At(frame).stageTime;
        if (known >= 0.0f)
        {
            EXPECT_EQ(known, start) << frame;
        }
        EXPECT_EQ(window.value("open", false), known >= 0.0f && known <= t && t <= known + 3.0f) << frame;
        // The lamp turns in the frame after its window lets it.
        const bool turned = yaw(window) != yaw(Entry(frame - 1, "timeWindowBeaconLamp"));
        if (turned && frame > from + 2)
        {
            EXPECT_TRUE(Entry(frame - 1, "timeWindowBeaconLamp").value("open", false)) << frame;
            EXPECT_NEAR(std::remainder(yaw(window) - 90.0f * t, 360.0f), 0.0f, 0.05f) << frame;
        }
        opened += window.value("open", false) ? 1 : 0;
        if (HasFailure())
            return;
    }
    EXPECT_GT(opened, 30) << "the window opens during the beacon's cinematic";
}

// Holm_RoadA's gate bell rings each time Odile steps into the gateway (4.3 m to 5.7 m along her path)
// from either side, and at no other time: once on the way through, and again when the script scrubs her
// back into it.
TEST_F(RoadClockworkTest, RoadAsGateBellRingsEachTimeOdileStepsIntoTheGateway)
{
    const auto [from, to] = Level("RoadA");
    ASSERT_GT(from, 0);
    auto inside = [](int frame)
    {
        const float at = At(frame).offsets.at("Odile");
        return at >= 4.3f && at <= 5.7f;
    };
    std::vector<int> entered;
    std::vector<int> rung;
    for (int frame = from + 1; frame < to; ++frame)
    {
        if (inside(frame) && !inside(frame - 1))
            entered.push_back(frame);
        if (At(frame).HasVoice("started Meadow_Bell"))
            rung.push_back(frame);
    }
    ASSERT_EQ(entered.size(), 2u) << "through the gateway, and back into it";
    ASSERT_EQ(rung.size(), entered.size());
    for (size_t i = 0; i < rung.size(); ++i)
    {
        // The bell reads where Odile is before the frame's step moves her.
        EXPECT_GE(rung[i], entered[i]);
        EXPECT_LE(rung[i], entered[i] + 1);
    }
}

// Holm_RoadA's weir plays while Odile is within 1.5 m of it (8 m to 11 m along her path) and the clock
// moves, its volume the marker's strength there (falling from 1 at 9.5 m to 0 at its ends) and its pitch
// easing from 1 to 0.8 past it; beyond that it is silent.
TEST_F(RoadClockworkTest, RoadAsWeirIsHeardOnlyNearItAndLouderTheNearerOdileIs)
{
    const auto [from, to] = Level("RoadA");
    ASSERT_GT(from, 0);
    int heard = 0;
    for (int frame = from + 2; frame < to; ++frame)
    {
        const nlohmann::json& weir = Entry(frame, "loopingAudioWeir");
        // The marker measures Odile before the frame's step or after it; it switches the loop off where
        // its strength is 0.
        bool matches = false;
        for (const int measured : {frame, frame - 1})
        {
            const float at = At(measured).offsets.at("Odile");
            const float strength = std::max(0.0f, 1.0f - std::fabs(at - 9.5f) / 1.5f);
            const float pitch = 1.0f - 0.2f * std::clamp((at - 9.5f) / 1.5f, 0.0f, 1.0f);
            if (weir.is_null())
                matches = matches || strength == 0.0f;
            else
                matches = matches || (std::fabs(weir.value("volume", -1.0f) - strength) < 1e-3f &&
                                      std::fabs(weir.value("pitch", -1.0f) - pitch) < 1e-3f);
        }
        EXPECT_TRUE(matches) << (weir.is_null() ? "silent" : weir.dump()) << " with Odile at "
                             << At(frame).offsets.at("Odile") << ", frame " << frame;
        // A loop switched on plays from the next frame on, while the clock moves.
        const bool moving = At(frame).stageTime != At(frame - 1).stageTime &&
                            At(frame - 1).stageTime != At(frame - 2).stageTime;
        if (!weir.is_null() && !Entry(frame - 1, "loopingAudioWeir").is_null() && moving)
        {
            ++heard;
            EXPECT_TRUE(weir["forwards"].is_number() || weir["backwards"].is_number()) << frame;
        }
        if (HasFailure())
            return;
    }
    EXPECT_GT(heard, 30);
}

// The snapshot's wicket: set as the level loads, it lets Odile through, then holds the clock when the
// stick takes her back, at the moment she went through it (7 m along her path), however long it is
// held back.
TEST(RoadWicketTest, TheSnapshotsWicketShutsTheWayBackOnceOdileIsThrough)
{
    // The shipped road until Odile is through the wicket, a metre past it; then the stick back for a
    // second and a half.
    constexpr int kBack = 2570;
    constexpr int kEnd = kBack + 90;
    const nlohmann::json script =
        test::RoadScriptUntil(kBack, {{{"frame", kBack}, {"axis", "pad:LeftStickX"}, {"value", -1.0}}});
    test::RoadInPlay road("wicket");
    std::vector<float> offsets;
    road.Play(
        [&](int frame)
        {
            if (frame < kBack - 30)
                return;
            const SplineObject* odile = test::FindOn<SplineObject>("Odile");
            offsets.push_back(odile ? odile->splineOffset() : -1.0f);
        },
        script, kEnd);
    ASSERT_EQ(offsets.size(), 31u + 90u);
    EXPECT_GT(offsets[30], 7.5f) << "she is through the wicket when the stick goes back";
    const float lowest = *std::min_element(offsets.begin() + 30, offsets.end());
    EXPECT_GE(lowest, 7.0f - 1e-3f);
    EXPECT_LT(lowest, 7.1f) << "the stick takes her back to the wicket";
    EXPECT_NEAR(offsets.back(), 7.0f, 0.05f) << "and holds her there";
}

// The bell on Holm_RoadB's ferry can be rung only while the ferry is at the landing (11 m to 13 m along
// the canal, where the landing's marker is at full strength): it is switched on as the ferry comes in and
// off as it sails on.
TEST(RoadFerryTest, RoadBsFerryBellIsUsableOnlyAtTheLanding)
{
    struct Seen
    {
        float ferry = -1.0f;
        bool bell = false;
    };
    std::vector<Seen> seen;
    test::RoadInPlay road("ferry");
    road.Play(
        [&](int)
        {
            const SplineObject* ferry = test::FindOn<SplineObject>("Ferry");
            const SimpleInteractiveObject* bell = test::FindOn<SimpleInteractiveObject>("FerryBell");
            seen.push_back(ferry && bell ? Seen{ferry->splineOffset(), bell->isActivated()} : Seen{});
        });
    auto atLanding = [](float offset) { return offset >= 11.0f && offset <= 13.0f; };
    int arrivals = 0;
    int departures = 0;
    int checked = 0;
    for (size_t frame = 1; frame < seen.size(); ++frame)
    {
        const Seen& now = seen[frame];
        const Seen& before = seen[frame - 1];
        if (now.ferry < 0.0f || before.ferry < 0.0f)
            continue;
        ++checked;
        // The area reads where the ferry stood before its frame's step or after it.
        EXPECT_TRUE(now.bell == atLanding(now.ferry) || now.bell == atLanding(before.ferry))
            << "bell " << now.bell << " with the ferry at " << now.ferry << ", frame " << frame;
        arrivals += now.bell && !before.bell ? 1 : 0;
        departures += !now.bell && before.bell ? 1 : 0;
    }
    EXPECT_GT(checked, 600) << "the ferry sails through Holm_RoadB";
    EXPECT_GE(arrivals, 1);
    EXPECT_GE(departures, 1);
}

// The glitch camera of Holm_RoadB (the camera director's glitch layer) blends in over the game-wide
// camera settings' blend-in time as glitch time begins, and out over their blend-out time as it ends.
TEST(RoadGlitchCameraTest, RoadBsGlitchCameraBlendsInAndOutOverTheGameWideBlendTimes)
{
    std::ifstream in(test::kRoadContent / "resources" / "GlobalCameraControllerSettings.asset.json");
    const nlohmann::json blends = nlohmann::json::parse(in)["fields"]["glitchSettings"];
    const float blendIn = blends["blendInTime"].get<float>();
    const float blendOut = blends["blendOutTime"].get<float>();
    ASSERT_GT(blendIn, 0.1f);
    ASSERT_GT(blendOut, 0.1f);

    struct Seen
    {
        bool glitch = false;
        float weight = -1.0f;
    };
    std::vector<Seen> seen;
    test::RoadInPlay road("glitch-camera");
    road.Play(
        [&](int)
        {
            const CameraController* director = CameraController::instance();
            seen.push_back({AltTimeManager::IsActive,
                            director ? director->priorities.Get(CameraPriorityLayer::AltTime) : -1.0f});
        });
    const auto entered =
        std::find_if(seen.begin(), seen.end(), [](const Seen& frame) { return frame.glitch; }) - seen.begin();
    ASSERT_LT(entered, static_cast<std::ptrdiff_t>(seen.size()));
    const auto left =
        std::find_if(seen.begin() + entered, seen.end(), [](const Seen& frame) { return !frame.glitch; }) -
        seen.begin();
    ASSERT_LT(left, static_cast<std::ptrdiff_t>(seen.size()));

    // A frame a sixtieth of a second; the frame glitch time begins or ends in takes the first step.
    struct Blend
    {
        const char* what;
        std::ptrdiff_t from;
        float seconds;
        float start;
        float end;
    };
    for (const Blend& blend :
         {Blend{"in", entered, blendIn, 0.0f, 1.0f}, Blend{"out", left, blendOut, 1.0f, 0.0f}})
    {
        SCOPED_TRACE(blend.what);
        const auto frames = static_cast<std::ptrdiff_t>(std::ceil(blend.seconds * 60.0f - 1e-3f));
        EXPECT_EQ(seen[static_cast<size_t>(blend.from - 1)].weight, blend.start);
        for (std::ptrdiff_t frame = blend.from; frame < blend.from + frames - 1; ++frame)
        {
            const float weight = seen[static_cast<size_t>(frame)].weight;
            EXPECT_NE(weight, blend.end) << "still blending " << frame - blend.from << " frames on";
            EXPECT_EQ(weight<seen[static_cast<size_t>(frame + 1)].weight, blend.end> blend.start)
                << frame - blend.from << " frames on";
        }
        for (std::ptrdiff_t frame = blend.from + frames; frame < blend.from + frames + 30; ++frame)
            EXPECT_EQ(seen[static_cast<size_t>(frame)].weight, blend.end)
                << frame - blend.from << " frames on";
    }
}

}  // namespace
}  // namespace holms::app
