// The stage-time audio gym: a runner's engine loop that follows the clock's direction, a hum heard only
// near its marker, a tick at a moment of the clock, three saw sounds taken in turn, the runner's turn,
// jump and landing sounds over their spans, a winch loop that follows a hand-driven animation, the
// sounds of light-phobic vines, the scrub and push-back mix and the scene's listeners, played as
// `holms run --scene Gym_AudioStageTime` plays them: the stick runs the clock forwards into a time
// block, pushes against it and scrubs back to the start, the runner's lit lantern driving back a patch
// of vines on the way.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioUtility.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/content/Resources.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
constexpr const char* kGym = "Gym_AudioStageTime";

// Each voice started and ended, in order: (started, group, stage time to the hundredth).
std::vector<std::tuple<bool, std::string, float>> Voices(const test::GymRun& run)
{
    std::vector<std::tuple<bool, std::string, float>> voices;
    for (const test::TracedFrame& frame : run.frames)
    {
        if (!frame.line.contains("voices"))
            continue;
        for (const nlohmann::json& voice : frame.line["voices"])
            voices.emplace_back(voice["voice"] == "started", voice["group"].get<std::string>(),
                                std::round(frame.stageTime * 100.0f) / 100.0f);
    }
    return voices;
}

// The stage times at which the group's voices started.
std::vector<float> StartedAt(const test::GymRun& run, const std::string& group)
{
    std::vector<float> times;
    for (const auto& [started, name, time] : Voices(run))
        if (started && name == group)
            times.push_back(time);
    return times;
}

std::vector<float> EndedAt(const test::GymRun& run, const std::string& group)
{
    std::vector<float> times;
    for (const auto& [started, name, time] : Voices(run))
        if (!started && name == group)
            times.push_back(time);
    return times;
}

TEST(GymAudioStageTime, EachStageTimeSoundFollowsTheClockBothWays)
{
    const engine::test::TempFolder data("holms-gym-audio-stagetime");
    const test::GymRun run = test::PlayGym(kGym, data / "data");
    ASSERT_TRUE(test::PlayedCleanly(run, 900));
    // The stick runs the clock at one and a half times its speed; the gate holds it short of 8 s.
    EXPECT_NEAR(run.frames.at(359).stageTime, 7.87f, 0.01f);
    EXPECT_FLOAT_EQ(run.frames.back().stageTime, 0.0f);

    const struct
    {
        const char* group;
        std::vector<float> started;
        std::vector<float> ended;
    } cases[] = {
        // The engine runs forwards with the clock, falls silent at the gate, runs backwards on the way back
        // and stops at the start.
        {"Engine_Forwards", {0.03f}, {7.87f}},
        {"Engine_Backwards", {7.83f}, {0.0f}},
        // The tick sounds each time the clock crosses 2 s.
        {"Gym_Tick", {2.0f, 2.0f}, {2.38f, 1.37f}},
        // The hum is on while the runner is within its marker's range (offsets 2 to 6, stage time 1 to 3).
        {"Hum_Forwards", {1.05f}, {3.03f}},
        {"Hum_Backwards", {2.91f}, {0.95f}},
        // Saw 2 was asked for while saw 1 still sounded, so it took over after it; saw 3 likewise.
        {"Saw1_Forwards", {1.0f}, {2.5f}},
        {"Saw2_Forwards", {3.2f}, {4.7f}},
        {"Saw3_Forwards", {5.0f}, {6.5f}},
        {"Saw3_Backwards", {7.5f}, {5.0f}},
        {"Saw1_Backwards", {}, {}},
        // The runner's turn, jump and landing over their spans, each way.
        {"Turn_Forwards", {3.0f}, {4.5f}},
        {"Jump_Forwards", {4.0f}, {5.5f}},
        {"Land_Forwards", {6.0f}, {7.5f}},
        {"Land_Backwards", {6.5f}, {6.0f}},
        {"Jump_Backwards", {4.5f}, {4.0f}},
        {"Turn_Backwards", {3.5f}, {3.0f}},
        // The winch turns from 1 s of the clock on.
        {"Gym_Winch", {1.0f}, {1.0f}},
        // The runner's lit lantern drives the vines back as it nears them (they contract) and they grow
        // again behind it (they expand), each way.
        {"LightPhobic_Contract", {3.73f, 6.2f}, {4.1f, 5.58f}},
        {"LightPhobic_Expand", {7.05f, 2.54f}, {7.43f, 1.91f}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(StartedAt(run, c.group), c.started);
        EXPECT_EQ(EndedAt(run, c.group), c.ended);
    }
}

class GymAudioStageTimeInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadGym(kGym);
        mixer = engine::Resources::Load<engine::AudioMixer>("Gym/Audio/ScrubMixer");
        ASSERT_NE(mixer, nullptr);
    }

    float Mixed(const char* parameter) const
    {
        float value = 0.0f;
        EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
        return value;
    }

    engine::AudioMixer* mixer = nullptr;
};

TEST_F(GymAudioStageTimeInPlay, TheWinchLoopRisesInPitchAndOpensItsFilterWithItsAnimation)
{
    // The animation's window is 1 s to 4 s of the clock: at 2.5 s it is half way.
    while (Now() < 2.5f)
        Step(1, kDt);
    auto* voice = Find<engine::SoundGroupVariation>("Sounds/Gym_Winch/Gym_Winch_1");
    ASSERT_NE(voice, nullptr);
    ASSERT_TRUE(voice->IsPlaying());
    const float half = (Now() - 1.0f) / 3.0f;
    EXPECT_NEAR(voice->VarAudio()->GetPitch(), 0.5f + half, 1e-4f);
    auto* filter = voice->GetGameObject()->GetComponent<engine::AudioLowPassFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_NEAR(filter->cutoffFrequency, 500.0f + half * 21500.0f, 1.0f);
}

TEST_F(GymAudioStageTimeInPlay, TheMixFollowsTheScrubAndMufflesThePushAgainstTheGate)
{
    PlayTo(120);
    // Full scrub forwards: the forwards level is up, the backwards level down, the music unmuffled.
    EXPECT_FLOAT_EQ(Mixed("forwards_volume"), AudioUtility::LinearToDecibelsVolume(1.0f));
    EXPECT_FLOAT_EQ(Mixed("backwards_volume"), AudioUtility::LinearToDecibelsVolume(0.0f));
    EXPECT_FLOAT_EQ(Mixed("music_lowpass_CutoffFreq"), 22000.0f);
    EXPECT_FLOAT_EQ(Mixed("lowpass_CutoffFreq"), 22000.0f) << "nothing pushes back yet";
    // Held against the gate, the push-back closes the filter.
    PlayTo(470);
    EXPECT_LT(Mixed("lowpass_CutoffFreq"), 18000.0f);
    // Scrubbing back: the backwards level is up and the music is muffled and quieter.
    PlayTo(600);
    EXPECT_FLOAT_EQ(Mixed("backwards_volume"), AudioUtility::LinearToDecibelsVolume(1.0f));
    EXPECT_FLOAT_EQ(Mixed("forwards_volume"), AudioUtility::LinearToDecibelsVolume(0.0f));
    EXPECT_FLOAT_EQ(Mixed("music_lowpass_CutoffFreq"), 0.25f * 22000.0f);
    EXPECT_FLOAT_EQ(Mixed("MusicVolume"), AudioUtility::LinearToDecibelsVolume(0.5f));
}

TEST_F(GymAudioStageTimeInPlay, TheLatestListenerTakesOverAndARegisteredOneGivesItBack)
{
    Step(1, kDt);
    auto* camera = Find<engine::AudioListener>("Main Camera");
    auto* closeUp = Find<engine::AudioListener>("CloseUp");
    auto* yard = Find<engine::AudioListener>("Yard");
    auto* shed = Find<engine::AudioListener>("Shed");
    ASSERT_TRUE(camera && closeUp && yard && shed);
    // Each scene listener takes over from the one before it.
    EXPECT_FALSE(yard->GetEnabled());
    EXPECT_TRUE(shed->GetEnabled());
    // The registered close-up took over from the camera; when it goes, the camera's listener comes back.
    EXPECT_TRUE(closeUp->GetEnabled());
    EXPECT_FALSE(camera->GetEnabled());
    engine::Object::Destroy(closeUp->GetGameObject());
    Step(1, kDt);
    EXPECT_TRUE(camera->GetEnabled());
}

}  // namespace
}  // namespace holms
