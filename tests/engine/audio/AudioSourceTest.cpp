/*
 * Steps an audio source through a one-second clip in 1/60 s frames and checks its position in
 * samples. The position moves by elapsed time x 1000 x pitch, so a negative pitch moves it
 * backwards, and playback stops at whichever end it reaches.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioSource;

namespace
{
class AudioSourceTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        source = engine::GameObject::Create("Voice")->AddComponent<AudioSource>();
        source->SetClip(clip.get());
    }

    // One second of sound at 1000 samples a second keeps the sample arithmetic readable.
    std::unique_ptr<AudioClip> clip = std::make_unique<AudioClip>("Door", 1000, 1000);
    AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, PlaysInRealTimeAtItsPitchAndStopsAtTheEndOfItsClip)
{
    source->SetPitch(0.5f);
    source->Play();
    // 0.5 s x 1000 x 0.5 = 250 samples. The 91 further frames bring it to about 1008, past the
    // clip's 1000.
    Step(30, 1.0 / 60.0);
    EXPECT_NEAR(source->GetTimeSamples(), 250, 1);
    EXPECT_TRUE(source->IsPlaying());
    Step(91, 1.0 / 60.0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APositionSetWhileStoppedIsWherePlayStartsAndARestartGoesBackToTheBeginning)
{
    source->SetTimeSamples(600);
    source->Play();
    EXPECT_EQ(source->GetTimeSamples(), 600);
    Step(6, 1.0 / 60.0);
    // Play on a source that is already playing restarts at 0, not at the 600 set earlier.
    source->Play();
    EXPECT_EQ(source->GetTimeSamples(), 0);
    EXPECT_EQ(source->GetPlayCount(), 2);
}

TEST_F(AudioSourceTest, ANegativePitchStartsFromTheEndAndRunsBackwards)
{
    source->SetPitch(-1.0f);
    source->Play();
    // A quarter second backwards from the end: 1000 - 250 = 750.
    Step(15, 1.0 / 60.0);
    EXPECT_NEAR(source->GetTimeSamples(), 750, 1);
    Step(50, 1.0 / 60.0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PositionsAreClampedIntoTheClipAndPausingHoldsThePosition)
{
    source->SetTimeSamples(5000);
    // The last valid index of 1000 samples is 999.
    EXPECT_EQ(source->GetTimeSamples(), 999);
    source->SetTime(-1.0f);
    EXPECT_EQ(source->GetTimeSamples(), 0);
    source->Play();
    Step(6, 1.0 / 60.0);
    source->Pause();
    const int held = source->GetTimeSamples();
    Step(30, 1.0 / 60.0);
    EXPECT_EQ(source->GetTimeSamples(), held);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
}
