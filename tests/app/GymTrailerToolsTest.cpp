// The trailer and debug time tools' gym (`holms run --scene Gym_TrailerTools`): the trailer input manager
// plays the real-time clock on by itself and scrubs it five times as fast with the stick; its soundtrack
// pauses while the operator scrubs and jumps to the clock's time when play resumes; controllers posed by
// hand, played on the real-time clock and played in a loop; and a readout of the scrub input. The shipped
// script plays two seconds, scrubs forwards for two, plays two, scrubs back for one and plays three.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeManager.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
struct Frame
{
    float realTime = 0.0f;
    float stageTime = 0.0f;
    float posed = 0.0f;
    float played = 0.0f;
    float looped = 0.0f;
    bool soundtrackPlaying = false;
    bool soundtrackPaused = false;
    float soundtrackTime = 0.0f;
    std::string readout;
};

class GymTrailerToolsInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_TrailerTools");
    }

    static float OffsetOf(const char* name)
    {
        return engine::GameObject::Find(name)->GetComponent<SplineObject>()->splineOffset();
    }

    std::vector<Frame> Play()
    {
        std::vector<Frame> frames;
        auto* soundtrack = engine::GameObject::Find("Soundtrack")->GetComponent<engine::AudioSource>();
        auto* readout = engine::GameObject::Find("InputReadout")->GetComponent<engine::Text>();
        PlayShippedScript("Gym_TrailerTools",
                          [&](int)
                          {
                              frames.push_back(Frame{
                                  StageTimeManager::GetTime(TimeType::RealTime), Now(), OffsetOf("Posed"),
                                  OffsetOf("Played"), OffsetOf("Looped"), soundtrack->IsPlaying(),
                                  soundtrack->IsPaused(), soundtrack->GetTime(), readout->GetText()});
                          });
        return frames;
    }
};

// The real-time clock plays on at 1 without input, runs five times as fast forwards and back with the
// stick, and stage time stands throughout; the hand-posed controller stands at its manual time, the
// played one follows the real-time clock at half speed, the looped one plays its lead-in and then
// repeats its second stretch.
TEST_F(GymTrailerToolsInPlay, TheTrailerClockDrivesThePlayedControllers)
{
    const std::vector<Frame> frames = Play();
    ASSERT_EQ(frames.size(), 600u);
    const auto rate = [&](size_t from, size_t to)
    { return (frames[to].realTime - frames[from].realTime) / (static_cast<float>(to - from) / 60.0f); };
    EXPECT_NEAR(rate(10, 110), 1.0f, 1e-3f);
    EXPECT_NEAR(rate(130, 230), 5.0f, 1e-3f);
    EXPECT_NEAR(rate(250, 350), 1.0f, 1e-3f);
    EXPECT_NEAR(rate(370, 410), -5.0f, 1e-3f);
    for (const Frame& frame : frames)
    {
        EXPECT_FLOAT_EQ(frame.stageTime, 0.0f);
        EXPECT_NEAR(frame.posed, 6.0f, 1e-4f) << "3 s of its own time at 2 m/s";
        // The wrap shows a frame late: at most a frame of the fastest scrub past the loop's end.
        EXPECT_LE(frame.looped, 8.0f + 2.0f * 5.0f / 60.0f + 1e-3f);
    }
    // Half the real-time clock's movement, at 2 m/s.
    EXPECT_NEAR(frames[350].played - frames[250].played, rate(250, 350) * 100.0f / 60.0f, 1e-2f);
    EXPECT_NEAR(frames[230].played - frames[130].played, 5.0f * 100.0f / 60.0f, 1e-2f);
    // Past its four seconds of lead-in and first stretch it keeps between 4 m and 8 m.
    for (size_t i = 300; i < 360; ++i)
    {
        EXPECT_GE(frames[i].looped, 4.0f - 1e-3f) << i;
    }
}

// The soundtrack plays from the start, pauses while the stick scrubs and, when play resumes, plays on
// from the clock's time within its ten-second clip; the readout shows the stick's axis.
TEST_F(GymTrailerToolsInPlay, TheSoundtrackFollowsTheTrailerClockAndTheReadoutTheStick)
{
    const std::vector<Frame> frames = Play();
    ASSERT_EQ(frames.size(), 600u);
    EXPECT_TRUE(frames[60].soundtrackPlaying);
    EXPECT_TRUE(frames[180].soundtrackPaused);
    EXPECT_TRUE(frames[241].soundtrackPlaying && !frames[241].soundtrackPaused);
    EXPECT_NEAR(frames[241].soundtrackTime, std::fmod(frames[240].realTime, 10.0f), 0.05f);
    EXPECT_NE(frames[180].readout.find("Raw Speed: 1.000"), std::string::npos) << frames[180].readout;
    EXPECT_NE(frames[390].readout.find("Raw Speed: -1.000"), std::string::npos) << frames[390].readout;
    EXPECT_NE(frames[60].readout.find("Raw Speed: 0.000"), std::string::npos) << frames[60].readout;
}

TEST(GymTrailerTools, TheShippedRunPlaysToTheEndOfItsScript)
{
    const test::GymRun run = test::PlayGym("Gym_TrailerTools");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    EXPECT_EQ(run.frames.size(), 600u);
    EXPECT_GT(run.frames.back().line["objects"][1]["offset"].get<float>(), 10.0f) << "the played controller";
}

}  // namespace
}  // namespace holms
