/*
 * Checks the two components that start a sound at a stage time, taken from a sync marker or from a
 * fixed value. The test level supplies a clock that starts at 100 and moves by `rate` / 60 each
 * frame, so a test picks a rate, steps some frames and looks at which voices have started. The
 * trigger reacts to the clock crossing its time forwards, while `PlaySoundAtTime` is tested with a
 * clock that stands still.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "stagetime/audio/PlaySoundAtTime.h"
#include "stagetime/audio/StageTimeAudioEventSyncTrigger.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "tests/stagetime/audio/StageTimeAudioTestLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using holms::PlaySoundAtTime;
using holms::StageTimeAudioEventSyncTrigger;
using stagetimetest::StageTimeAudioTestLevel;

namespace
{
class StageTimeSyncSoundsTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the level creates game objects as soon as it is
        // constructed.
        EngineTest::SetUp();
        level = std::make_unique<StageTimeAudioTestLevel>();
        marker = engine::GameObject::Create("Sync", level->level.scene)
                     ->AddComponent<holms::StageTimeSyncMarker>();
        marker->staticMarker = true;
        marker->bakedStageTime = 100.2f;
    }

    // Aims the trigger at the marker's 100.2 plus an offset of 0.1, so it is due at 100.3.
    StageTimeAudioEventSyncTrigger* CreateTrigger()
    {
        event = level->CreateEvent();
        auto* trigger = engine::GameObject::Create("Trigger", level->level.scene)
                            ->AddComponent<StageTimeAudioEventSyncTrigger>();
        trigger->audioEvent.Reset(event);
        trigger->playAtSyncMarker.Reset(marker);
        trigger->timeOffset = 0.1f;
        return trigger;
    }

    std::unique_ptr<StageTimeAudioTestLevel> level;
    holms::StageTimeSyncMarker* marker = nullptr;
    // Stays null until `CreateTrigger` runs, so a test that does not call it must not use this
    // pointer.
    holms::StageTimeAudioEvent* event = nullptr;
};
}  // namespace

TEST_F(StageTimeSyncSoundsTest, TheSyncTriggerPlaysFromTheStartOnAForwardCrossingOnly)
{
    StageTimeAudioEventSyncTrigger* trigger = CreateTrigger();
    EXPECT_FLOAT_EQ(trigger->GetTimeToPlay(), 100.3f);
    level->rate = 6.0f;  // a tenth of a stage second a frame
    // Two frames bring the clock from 100 to about 100.2, short of 100.3; the next two take it to
    // about 100.4, past it.
    Step(2);
    EXPECT_FALSE(event->forwardsResult.has_value());
    Step(2);
    ASSERT_TRUE(event->forwardsResult.has_value());
    // From its beginning, at most a frame ago.
    EXPECT_LE(StageTimeAudioTestLevel::Source(event->forwardsResult)->GetTimeSamples(), 17);
    // Silenced first, so that the later `IsPlaying` check can only see a voice started by running
    // back from 100.4 to 100.0 across the same time.
    event->StopForwards();
    level->rate = -6.0f;
    Step(4);
    EXPECT_FALSE(event->IsPlaying());
}

TEST_F(StageTimeSyncSoundsTest, WithoutAMarkerTimeTheTriggerLogsOnceAndNeverFires)
{
    StageTimeAudioEventSyncTrigger* trigger = CreateTrigger();
    // A baked time of 0 counts as no time at all, not as stage time 0.
    marker->bakedStageTime = 0.0f;
    engine::test::LogCapture log;
    // One stage second a frame takes the clock to 103, far past the 100.3 that would have applied.
    // The three frames also show that the error is not repeated.
    level->rate = 60.0f;
    Step(3);
    EXPECT_FALSE(event->forwardsResult.has_value());
    EXPECT_TRUE(trigger->hasErrored);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error),
              std::vector<std::string>{"GetTimeToPlay on object Trigger could not find sync time"});
}

TEST_F(StageTimeSyncSoundsTest, PlaySoundAtTimePlaysOnceWhenTheClockStandsOnItsTime)
{
    auto* sound = engine::GameObject::Create("Bell", level->level.scene)->AddComponent<PlaySoundAtTime>();
    std::unique_ptr<engine::AudioClip> bell = std::make_unique<engine::AudioClip>("bell", 1000, 1000);
    sound->clips.emplace_back(bell.get());
    // The play counts of both sources are added up below, so it does not matter which of the two
    // is used.
    for (int i = 0; i < 2; ++i)
        sound->audioSources.emplace_back(
            engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>());
    // The rate is still 0, so the clock equals this time in all five frames, yet the sound may
    // start only once.
    sound->playAtTime = 100.0f;  // the clock's time from the first frame on
    Step(5);
    EXPECT_EQ(sound->audioSources[0]->GetPlayCount() + sound->audioSources[1]->GetPlayCount(), 1);
    // A marker with a time takes over from the fixed time.
    sound->playAtSyncMarker.Reset(marker);
    EXPECT_FLOAT_EQ(sound->GetTimeToPlay(), 100.2f);
    // A negative baked time also counts as missing, and the marker is read afresh on each call, so
    // the fixed time applies again at once.
    marker->bakedStageTime = -1.0f;
    EXPECT_FLOAT_EQ(sound->GetTimeToPlay(), 100.0f);
}
