#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/audio/StageTimeAudioEventRangePlayer.h"
#include "stagetime/audio/StageTimeAudioEventSplineMarker.h"
#include "tests/stagetime/audio/StageTimeAudioTestLevel.h"
#include "tests/support/EngineTest.h"

using holms::StageTimeAudioEvent;
using holms::StageTimeAudioEventPlayer;
using stagetimetest::StageTimeAudioTestLevel;

namespace
{
class StageTimeAudioEventTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<StageTimeAudioTestLevel>();
    }

    /// A player whose span starts at `start`; at full forward speed (1.5) it lasts 3 stage seconds.
    StageTimeAudioEventPlayer* CreatePlayer(float start, const char* backwards = "Back")
    {
        event = level->CreateEvent(backwards);
        auto* player = engine::GameObject::Create("Player", level->level.scene)
                           ->AddComponent<StageTimeAudioEventPlayer>();
        player->audioEvent.Reset(event);
        player->SetStartTime(start);
        level->Drive(player);
        return player;
    }

    std::unique_ptr<StageTimeAudioTestLevel> level;
    StageTimeAudioEvent* event = nullptr;
};
}  // namespace

TEST_F(StageTimeAudioEventTest, TheForwardSoundLengthIsItsClipOverItsPitch)
{
    StageTimeAudioEvent* sound = level->CreateEvent();
    EXPECT_FLOAT_EQ(sound->clipDuration(), 2.0f);
    engine::SoundBank::ChangeVariationPitch("Fwd", -4.0f);
    EXPECT_FLOAT_EQ(sound->clipDuration(), 0.5f);
    sound->forwardsSoundGroup = "Nothing";
    EXPECT_FLOAT_EQ(sound->clipDuration(), 0.0f);
}

TEST_F(StageTimeAudioEventTest, VoicesStartAtTheSampleOfTheOffsetEachInItsOwnClip)
{
    struct Case
    {
        const char* backwards;
        float offset;
        int forwardSample;
        int backwardSample;
    };
    // The reversed clip meets the forward one at the mirrored sample; offsets past either end clamp.
    const Case cases[] = {{"Back", 0.5f, 500, 1500}, {"Back", 5.0f, 1999, 0}, {"Back", -1.0f, 0, 1999}};
    StageTimeAudioEvent* sound = level->CreateEvent();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        sound->PlayForwards(c.offset);
        sound->PlayBackwards(c.offset);
        EXPECT_EQ(StageTimeAudioTestLevel::Source(sound->forwardsResult)->GetTimeSamples(), c.forwardSample);
        EXPECT_EQ(StageTimeAudioTestLevel::Source(sound->backwardsResult)->GetTimeSamples(),
                  c.backwardSample);
    }
    // A playing voice is re-positioned, not started again.
    EXPECT_EQ(StageTimeAudioTestLevel::Source(sound->forwardsResult)->GetPlayCount(), 1);
    EXPECT_TRUE(sound->IsPlaying());
    sound->StopForwards();
    sound->StopBackwards();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(sound->forwardsResult.has_value());
}

TEST_F(StageTimeAudioEventTest, AVoiceAtNegativePitchGetsItsPositionOneFrameLater)
{
    StageTimeAudioEvent* sound = level->CreateEvent("BackNeg");
    Step();
    sound->PlayBackwards(0.5f);
    engine::AudioSource* source = StageTimeAudioTestLevel::Source(sound->backwardsResult);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetTimeSamples(), 1999);
    Step();
    EXPECT_EQ(source->GetTimeSamples(), 500);
}

TEST_F(StageTimeAudioEventTest, ADisabledEventStopsItsVoicesUnlessTheAppIsShuttingDown)
{
    StageTimeAudioEvent* sound = level->CreateEvent();
    sound->PlayForwards(0.0f);
    engine::SoundBank::SetAppIsShuttingDown(true);
    sound->SetEnabled(false);
    EXPECT_TRUE(sound->IsPlaying());
    sound->SetEnabled(true);
    engine::SoundBank::SetAppIsShuttingDown(false);
    sound->SetEnabled(false);
    EXPECT_FALSE(sound->IsPlaying());
    // A disabled event plays nothing.
    sound->PlayForwards(0.0f);
    EXPECT_FALSE(sound->forwardsResult.has_value());
}

TEST_F(StageTimeAudioEventTest, ScrubbingIntoTheSpanStartsTheForwardSoundOnceFromTheStart)
{
    CreatePlayer(100.5f);
    level->rate = 1.5f;
    Step(21);  // the clock passes 100.5 in the 20th or 21st frame
    ASSERT_TRUE(event->forwardsResult.has_value());
    engine::AudioSource* source = StageTimeAudioTestLevel::Source(event->forwardsResult);
    EXPECT_LE(source->GetTimeSamples(), 20);
    Step(30);
    EXPECT_EQ(source->GetPlayCount(), 1);
    EXPECT_FALSE(event->backwardsResult.has_value());
}

TEST_F(StageTimeAudioEventTest, ReversingInsideTheSpanSwapsVoicesInOneFrameAtTheMirroredPoint)
{
    CreatePlayer(99.0f);
    level->rate = 1.5f;
    Step(40);  // the clock at 101, 2 stage seconds into the span
    ASSERT_TRUE(event->forwardsResult.has_value());
    level->rate = -2.5f;
    Step();
    EXPECT_FALSE(event->forwardsResult.has_value());
    ASSERT_TRUE(event->backwardsResult.has_value());
    // The previous frame's clock, 2 stage seconds in, is 0.8 s into the sound at the backward speed: 1.2 s
    // into the reversed clip.
    EXPECT_NEAR(StageTimeAudioTestLevel::Source(event->backwardsResult)->GetTimeSamples(), 1200, 2);
}

TEST_F(StageTimeAudioEventTest, CrossingTheWholeSpanInOneFramePlaysFromTheStartOrTheEnd)
{
    StageTimeAudioEventPlayer* player = CreatePlayer(100.5f);
    player->forwardsDuration = 0.01f;
    Step();
    player->forwardsDuration = 0.01f;
    player->backwardsDuration = 0.01f;
    level->rate = 60.0f;  // one stage second a frame
    Step();
    ASSERT_TRUE(event->forwardsResult.has_value());
    EXPECT_EQ(StageTimeAudioTestLevel::Source(event->forwardsResult)->GetTimeSamples(), 0);
    level->rate = -60.0f;
    Step();
    ASSERT_TRUE(event->backwardsResult.has_value());
    // The end of the (0.01 s) sound, mirrored into the reversed clip.
    EXPECT_EQ(StageTimeAudioTestLevel::Source(event->backwardsResult)->GetTimeSamples(), 1990);
    EXPECT_FALSE(event->forwardsResult.has_value());
}

TEST_F(StageTimeAudioEventTest, OnlyAClockFasterThanTheThresholdsStartsAVoice)
{
    struct Case
    {
        float rate;
        bool forwards;
        bool backwards;
    };
    // Thresholds: above 0.7 forwards, below -0.9 backwards (speed multiplier 1).
    const Case cases[] = {
        {0.6f, false, false}, {0.8f, true, false}, {-0.8f, false, false}, {-1.0f, false, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rate);
        ResetWorld();
        SetUp();
        CreatePlayer(100.0f + (c.rate > 0.0f ? 0.05f : -0.05f));
        Step();
        level->rate = c.rate;
        Step(10);
        EXPECT_EQ(event->forwardsResult.has_value(), c.forwards);
        EXPECT_EQ(event->backwardsResult.has_value(), c.backwards);
    }
}

TEST_F(StageTimeAudioEventTest, AStartTimeThatBarelyChangesKeepsTheDurations)
{
    StageTimeAudioEventPlayer* player = CreatePlayer(10.0f);
    player->forwardsDuration = 7.0f;
    player->SetStartTime(10.0f + 1e-7f);
    EXPECT_FLOAT_EQ(player->forwardsDuration, 7.0f);
    player->SetStartTime(11.0f);
    EXPECT_FLOAT_EQ(player->forwardsDuration, 2.0f);
    EXPECT_FLOAT_EQ(player->backwardsDuration, 2.0f);
}

TEST_F(StageTimeAudioEventTest, TheRangePlayerStopsWhenTheClockStandsStillAndRestartsInANewSpan)
{
    event = level->CreateEvent();
    auto* ranges = engine::GameObject::Create("Ranges", level->level.scene)
                       ->AddComponent<holms::StageTimeAudioEventRangePlayer>();
    ranges->audioEvent.Reset(event);
    ranges->playRanges = {{100.0f, 100.5f}, {100.5f, 102.0f}};
    level->rate = 1.5f;
    Step(6);
    ASSERT_TRUE(event->forwardsResult.has_value());
    EXPECT_EQ(ranges->currentRangeIndex, 0);
    Step(20);  // into the second span: the sound goes back to the new span's offset
    EXPECT_EQ(ranges->currentRangeIndex, 1);
    EXPECT_LT(StageTimeAudioTestLevel::Source(event->forwardsResult)->GetTimeSamples(), 150);
    level->rate = 0.0f;
    Step();
    EXPECT_FALSE(event->IsPlaying());
    EXPECT_EQ(ranges->currentRangeIndex, -1);
    // Leaving every span leaves a playing voice alone.
    level->rate = 1.5f;
    Step(60);
    EXPECT_GT(level->Stage(), 102.0f);
    EXPECT_TRUE(event->IsPlaying());
    EXPECT_EQ(ranges->currentRangeIndex, -1);
}

TEST_F(StageTimeAudioEventTest, TheSplineMarkerPlaysInsideItsSpanAndStopsBothVoicesOutsideIt)
{
    event = level->CreateEvent();
    auto* marker = engine::GameObject::Create("Marker", level->level.scene)
                       ->AddComponent<holms::StageTimeAudioEventSplineMarker>();
    marker->audioEvent.Reset(event);
    marker->startTime = 100.2f;
    marker->clipDuration = 1.0f;  // a span of 1.5 stage seconds forwards
    marker->playRange = {0.0f, 0.5f};
    level->Drive(marker);
    level->rate = 1.5f;
    Step(10);  // the clock at 100.25
    ASSERT_TRUE(event->forwardsResult.has_value());
    // Entered as the clock reached 100.2, at the start of the sound: two frames of play since.
    EXPECT_NEAR(StageTimeAudioTestLevel::Source(event->forwardsResult)->GetTimeSamples(), 33, 2);
    // Started afresh further in, at 100.275, the voice lands ((t - start) / speed) / width = 0.1 s in.
    event->StopForwards();
    marker->previousDelta = 0.0f;
    Step();
    EXPECT_NEAR(StageTimeAudioTestLevel::Source(event->forwardsResult)->GetTimeSamples(), 100, 2);
    EXPECT_FLOAT_EQ(marker->GetPlaybackSpeedMultiplier(false), 2.5f);
    level->rate = 0.0f;
    Step();
    EXPECT_FALSE(event->IsPlaying());
    EXPECT_FLOAT_EQ(marker->previousDelta, 0.0f);
}
