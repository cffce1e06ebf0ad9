/*
 * Tests how a mixer resolves an exposed parameter and how it finds its groups and snapshots. A
 * read takes the override if one is set, then the current snapshot blend, then the default. Names
 * that are not exposed and lists of unequal length are refused without changing anything.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LogCapture.h"

using engine::AudioMixer;
using engine::AudioMixerSnapshot;

TEST(AudioMixer, ParametersReadTheOverrideThenTheSnapshotBlendThenTheirDefault)
{
    AudioMixer mixer;
    mixer.AddExposedParameter("MusicVolume", -3.0f);
    AudioMixerSnapshot* calm = mixer.AddSnapshot("Calm");
    AudioMixerSnapshot* paused = mixer.AddSnapshot("Paused");
    calm->values["MusicVolume"] = 0.0f;
    paused->values["MusicVolume"] = -20.0f;

    float value = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -3.0f);

    // Weights are relative and need not add up to 1: (0 x 3 + -20 x 1) / 4 = -5.
    mixer.TransitionToSnapshots({calm, paused}, {3.0f, 1.0f}, 0.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -5.0f);

    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -7.0f));
    mixer.GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -7.0f);
    EXPECT_TRUE(mixer.IsOverridden("MusicVolume"));

    // Clearing the override uncovers the blend at -5 again, not the default of -3, because the
    // blend stayed in place underneath.
    ASSERT_TRUE(mixer.ClearFloat("MusicVolume"));
    mixer.GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -5.0f);
    EXPECT_EQ(mixer.GetTransitionCount(), 1);
}

TEST(AudioMixer, ParametersThatAreNotExposedAreRefusedAndLeaveTheOutputAlone)
{
    AudioMixer mixer;
    // A value no mixer would supply here, so a failed read that wrote to its output would be
    // noticed.
    float value = 42.0f;
    EXPECT_FALSE(mixer.GetFloat("Missing", value));
    EXPECT_FLOAT_EQ(value, 42.0f);
    EXPECT_FALSE(mixer.SetFloat("Missing", 1.0f));
    EXPECT_FALSE(mixer.ClearFloat("Missing"));
}

TEST(AudioMixer, ABlendWithMismatchedListsIsRefusedWithAnError)
{
    AudioMixer mixer;
    AudioMixerSnapshot* a = mixer.AddSnapshot("A");
    engine::test::LogCapture log;
    mixer.TransitionToSnapshots({a}, {}, 0.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "AudioMixer.TransitionToSnapshots: 1 snapshots but 0 weights"));
    // A refused blend does not count as a transition.
    EXPECT_EQ(mixer.GetTransitionCount(), 0);
}

TEST(AudioMixer, GroupsAndSnapshotsListedAsContentAreMadeOnceOnFirstAsking)
{
    AudioMixer mixer;
    mixer.groups = {"Music"};
    mixer.snapshots = {{"Pause", {{"SfxVolume", -80.0f}}}};
    engine::AudioMixerGroup* music = mixer.FindGroup("Music");
    ASSERT_NE(music, nullptr);
    // The second lookup must return the same object, so pointers held by callers stay usable for
    // comparison.
    EXPECT_EQ(mixer.FindGroup("Music"), music);
    EXPECT_EQ(mixer.FindGroup("Sfx"), nullptr);
    AudioMixerSnapshot* pause = mixer.FindSnapshot("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->GetAudioMixer(), &mixer);
    EXPECT_FLOAT_EQ(pause->values.at("SfxVolume"), -80.0f);
    EXPECT_EQ(mixer.FindSnapshot("Pause"), pause);
}
