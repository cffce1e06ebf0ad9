/*
 * Checks two components that play sound by stage time. The first tests hand clock values straight
 * to UpdateStageTime and count the plays of one sound group, so no frame has to run. The later
 * ones build a stage time level and step real frames, because there the gap between two plays is
 * measured in stage seconds. In both, play counts add up through a test and are not reset, so the
 * expected numbers are running totals.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/stagetime/StageTimeSFX.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundGroup.h"
#include "engine/audio/SoundGroupVariation.h"
#include "engine/core/GameObject.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"
#include "tests/stagetime/audio/StageTimeAudioTestLevel.h"
#include "tests/support/EngineTest.h"

using holms::PlayRandomStageTimeClip;
using holms::StageTimeSFX;

namespace
{
class StageTimeSFXTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::GameObject::Create("Audio")->AddComponent<holms::AudioManager>();
        // Three variations share one clip, so a play may land on whichever variation the group
        // picks.
        engine::SoundBank::CreateSoundGroup("Slam",
                                            {{"1", clip.get()}, {"2", clip.get()}, {"3", clip.get()}});
        sfx = engine::GameObject::Create("Door")->AddComponent<StageTimeSFX>();
        sfx->sfx.groupname = "Slam";
        sfx->creationTime = 5.0f;
    }

    // Sums over the group's variations, so the result does not depend on which one was picked. Any
    // component using the group "Slam" is counted, not just `sfx`.
    int Fired() const
    {
        int plays = 0;
        for (engine::SoundGroupVariation* voice : engine::SoundBank::GrabGroup("Slam")->GetVariations())
            plays += voice->VarAudio()->GetPlayCount();
        return plays;
    }

    // Owned here, while the sound group is handed only the raw pointer.
    std::unique_ptr<engine::AudioClip> clip = std::make_unique<engine::AudioClip>("slam", 44100);
    StageTimeSFX* sfx = nullptr;
};

class PlayRandomStageTimeClipTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        level = std::make_unique<stagetimetest::StageTimeAudioTestLevel>();
        player =
            engine::GameObject::Create("Steps", level->level.scene)->AddComponent<PlayRandomStageTimeClip>();
        for (auto& clip : clips)
            player->clips.emplace_back(clip.get());
        for (int i = 0; i < 3; ++i)
            player->audioSources.emplace_back(
                engine::GameObject::Create("Source")->AddComponent<engine::AudioSource>());
    }

    std::unique_ptr<stagetimetest::StageTimeAudioTestLevel> level;
    // Built by a lambda called on the spot, since the move-only pointers cannot be copied out of a
    // braced initializer list.
    std::vector<std::unique_ptr<engine::AudioClip>> clips = []
    {
        std::vector<std::unique_ptr<engine::AudioClip>> made;
        for (const char* name : {"a", "b"})
            made.push_back(std::make_unique<engine::AudioClip>(name, 10000, 1000));
        return made;
    }();
    PlayRandomStageTimeClip* player = nullptr;
};
}  // namespace

TEST_F(StageTimeSFXTest, FiresOnEachCrossingOnlyAfterLeavingTheDeadBand)
{
    // Sets the starting side: from 0 to 4 the clock does not reach the moment at 5.
    sfx->UpdateStageTime(4.0f);
    sfx->UpdateStageTime(5.05f);  // forwards across
    EXPECT_EQ(Fired(), 1);
    sfx->UpdateStageTime(4.95f);  // back across, but still inside the dead band
    EXPECT_EQ(Fired(), 1);
    sfx->UpdateStageTime(4.8f);  // leaves the band: nothing fires in this step
    EXPECT_EQ(Fired(), 1);
    sfx->UpdateStageTime(5.5f);
    EXPECT_EQ(Fired(), 2);
    EXPECT_TRUE(sfx->didJustPlay);
}

TEST_F(StageTimeSFXTest, LandingExactlyOnTheMomentDoesNotFire)
{
    sfx->UpdateStageTime(4.0f);
    // Neither step counts as a crossing: 4 to 5 ends on the moment and 5 to 6 starts on it. A
    // crossing needs the two times on opposite sides.
    sfx->UpdateStageTime(5.0f);
    sfx->UpdateStageTime(6.0f);
    EXPECT_EQ(Fired(), 0);
}

TEST_F(StageTimeSFXTest, TheFirstUpdateFiresForAMomentBetweenZeroAndTheClockUnlessSoundEffectsAreMuted)
{
    holms::AudioManager::instance()->SFXMuted(true);
    sfx->UpdateStageTime(6.0f);
    EXPECT_EQ(Fired(), 0);
    // The flag records the crossing, so it is set even though muting kept the play count at 0.
    EXPECT_TRUE(sfx->didJustPlay);

    // A new component has seen no clock yet, so its first update is measured from 0: the moment at
    // 2 lies between 0 and 3.
    auto* other = engine::GameObject::Create("Other")->AddComponent<StageTimeSFX>();
    other->sfx.groupname = "Slam";
    other->creationTime = 2.0f;
    holms::AudioManager::instance()->SFXMuted(false);
    other->UpdateStageTime(3.0f);
    EXPECT_EQ(Fired(), 1);
}

TEST_F(PlayRandomStageTimeClipTest, PlaysAtMostOncePerTenthOfAStageSecond)
{
    Step();
    player->PlayAudio();
    // No frame runs between the two calls, so no stage time has passed and this one is dropped.
    player->PlayAudio();
    int plays = 0;
    for (const auto& source : player->audioSources)
        plays += source->GetPlayCount();
    EXPECT_EQ(plays, 1);
    level->rate = 6.0f;  // a tenth of a stage second a frame
    // Two frames advance 0.2 stage seconds, well past the limit of 0.1.
    Step(2);
    player->PlayAudio();
    plays = 0;
    for (const auto& source : player->audioSources)
        plays += source->GetPlayCount();
    EXPECT_EQ(plays, 2);
}

TEST_F(PlayRandomStageTimeClipTest, WithEverySourceBusyTheOverrideMethodChoosesBetweenNewestAndOldest)
{
    struct Case
    {
        PlayRandomStageTimeClip::OverrideType method;
        int expected;  // index of the source, -1 for none
    };
    const Case cases[] = {{PlayRandomStageTimeClip::OverrideType::DontPlay, -1},
                          {PlayRandomStageTimeClip::OverrideType::StopNewest, 1},
                          {PlayRandomStageTimeClip::OverrideType::StopOldest, 2}};
    // The least advanced source is the newest, index 1 at 100, and the most advanced is the
    // oldest, index 2 at 900.
    const int positions[] = {500, 100, 900};
    for (int i = 0; i < 3; ++i)
    {
        engine::AudioSource* source = player->audioSources[static_cast<size_t>(i)].Get();
        source->SetClip(clips[0].get());
        source->SetTimeSamples(positions[i]);
        source->Play();
    }
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.method));
        player->overrideMethod = c.method;
        engine::AudioSource* best = player->GetBestSource();
        EXPECT_EQ(best,
                  c.expected < 0 ? nullptr : player->audioSources[static_cast<size_t>(c.expected)].Get());
    }
    // A source that is not playing is free and gets returned, with nothing to override.
    player->audioSources[2]->Stop();
    EXPECT_EQ(player->GetBestSource(), player->audioSources[2].Get());
}
