// The stage-time sounds' gym (`holms run --scene Gym_StageTimeAudio`): a hum over two spans of the
// clock, forwards and backwards; a chime on a spline marker whose volume follows the walker's nearness;
// a bell and a click at the moments the clock passes a sync marker and a fixed time; and a bag of
// footfall clips. The shipped script scrubs forwards to 15 s, back to 7.5 s and forwards again.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"
#include "stagetime/audio/PlaySoundAtTime.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
struct Voice
{
    int frame = 0;
    float stageTime = 0.0f;
    std::string group;
};

// The voices started in the run, with the stage time of their frame.
std::vector<Voice> Started(const test::GymRun& run)
{
    std::vector<Voice> started;
    for (const auto& [frame, voice] : run.voices)
    {
        if (voice["voice"] == "started")
            started.push_back(Voice{frame, run.frames[static_cast<size_t>(frame)].stageTime,
                                    voice["group"].get<std::string>()});
    }
    return started;
}

TEST(GymStageTimeAudio, TheShippedRunVoicesEachSoundWhereTheClockPassesIt)
{
    const test::GymRun run = test::PlayGym("Gym_StageTimeAudio");
    ASSERT_TRUE(run.report.error.empty()) << run.report.error;
    const std::vector<Voice> started = Started(run);
    const auto of = [&](const std::string& group)
    {
        std::vector<Voice> found;
        std::copy_if(started.begin(), started.end(), std::back_inserter(found),
                     [&](const Voice& voice) { return voice.group == group; });
        return found;
    };

    // The hum: as the clock runs into each of its spans forwards, and into the second backwards.
    const std::vector<Voice> hum = of("Hum");
    ASSERT_EQ(hum.size(), 3u);
    EXPECT_NEAR(hum[0].stageTime, 2.0f, 0.03f);
    EXPECT_NEAR(hum[1].stageTime, 8.0f, 0.03f);
    EXPECT_NEAR(hum[2].stageTime, 8.0f, 0.03f) << "forwards again from 7.5 s";
    const std::vector<Voice> humBack = of("Hum_Reverse");
    ASSERT_EQ(humBack.size(), 1u);
    // Backwards the clock steps 2.5 s a second, so a frame's step is wider than the forwards tolerance:
    // the voice starts in the first frame at or below the span's end.
    ASSERT_GT(humBack[0].frame, 0);
    EXPECT_LE(humBack[0].stageTime, 9.0f);
    EXPECT_GT(run.frames[static_cast<size_t>(humBack[0].frame - 1)].stageTime, 9.0f);
    // The bell as the walker passes its sync marker (6 m at 2 m/s), forwards only.
    const std::vector<Voice> bell = of("Bell");
    ASSERT_EQ(bell.size(), 1u);
    EXPECT_NEAR(bell[0].stageTime, 3.0f, 0.03f);
    // The chime as its marker's window opens at 4 s.
    const std::vector<Voice> chime = of("Chime");
    ASSERT_EQ(chime.size(), 1u);
    EXPECT_NEAR(chime[0].stageTime, 4.0f, 0.03f);
    EXPECT_TRUE(of("Bell_Reverse").empty());
    EXPECT_TRUE(of("Chime_Reverse").empty());
}

class GymStageTimeAudioInPlay : public test::GymInPlay
{
protected:
    void SetUp() override
    {
        GymInPlay::SetUp();
        LoadLevel("Gym_StageTimeAudio");
        Step(1, kDt);
    }

    static float ChimeVolume()
    {
        auto* chime = engine::GameObject::Find("ChimeEvent")->GetComponent<StageTimeAudioEvent>();
        EXPECT_TRUE(chime->forwardsResult.has_value());
        if (!chime->forwardsResult)
            return -1.0f;
        return chime->forwardsResult->ActingVariation->GetComponent<engine::AudioSource>()->GetVolume();
    }
};

// The chime's marker sets its voice's volume by the walker's strength at the marker: nothing two metres
// short of it, full on it.
TEST_F(GymStageTimeAudioInPlay, TheChimeIsAsLoudAsTheWalkerIsNearItsMarker)
{
    JumpTo(3.9f);
    speed->speed = 1.0f;
    while (Now() < 4.1f)
        Step(1, kDt);
    EXPECT_NEAR(ChimeVolume(), 0.0f, 1e-4f);
    while (Now() < 5.0f)
        Step(1, kDt);
    EXPECT_NEAR(ChimeVolume(), 1.0f, 1e-4f);
}

// The clips of the random players are read from the scene: the click at 7 s plays one of them on the
// first free source; the footfalls' bag holds both.
TEST_F(GymStageTimeAudioInPlay, ThePlayersReadTheirClipsFromTheSceneAndTheClickPlaysAtItsTime)
{
    engine::GameObject* clicker = engine::GameObject::Find("Clicker");
    ASSERT_EQ(clicker->GetComponent<PlaySoundAtTime>()->clips.size(), 2u);
    const std::vector<engine::AudioSource*> sources = clicker->GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    JumpTo(6.9f);
    EXPECT_FALSE(sources[0]->IsPlaying());
    JumpTo(7.05f);
    ASSERT_TRUE(sources[0]->IsPlaying());
    ASSERT_NE(sources[0]->GetClip(), nullptr);
    const std::string clip = sources[0]->GetClip()->GetName();
    EXPECT_TRUE(clip == "Click" || clip == "Clack") << clip;
    EXPECT_FALSE(sources[1]->IsPlaying()) << "played once";

    auto* footfalls = engine::GameObject::Find("Footfalls")->GetComponent<PlayRandomStageTimeClip>();
    ASSERT_EQ(footfalls->clips.size(), 2u);
    ASSERT_TRUE(footfalls->queue.has_value());
}

}  // namespace
}  // namespace holms
