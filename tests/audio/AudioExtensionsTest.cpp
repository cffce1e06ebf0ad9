/*
 * Checks the conversion between linear volumes and decibels, volume reads and writes on a mixer or
 * a mixer group, and the bit operations on volume types. A volume goes in as a linear factor, is
 * held by the mixer in decibels under a named exposed parameter and comes back linear, so the
 * tests look at both sides. Zero and negative volumes meet a floor of -80 dB, because a logarithm
 * has no finite value there.
 */
#include <gtest/gtest.h>

#include "audio/AudioExtensions.h"
#include "audio/AudioUtility.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "tests/support/LogCapture.h"

using holms::AudioExtensions;
using holms::AudioUtility;
using holms::VolumeType;

TEST(AudioUtility, LinearVolumesMeetDecibelsWithSilenceAtMinusEighty)
{
    EXPECT_FLOAT_EQ(AudioUtility::LinearToDecibelsVolume(1.0f), 0.0f);
    EXPECT_FLOAT_EQ(AudioUtility::LinearToDecibelsVolume(0.0f), -80.0f);
    EXPECT_FLOAT_EQ(AudioUtility::LinearToDecibelsVolume(-3.0f), -80.0f);
    EXPECT_NEAR(AudioUtility::LinearToDecibelsVolume(0.5f), -6.0206f, 1e-4f);
    EXPECT_NEAR(AudioUtility::DecibelsToLinearVolume(-6.0206f), 0.5f, 1e-5f);
}

TEST(AudioExtensions, VolumeWritesAreClampedAndMissingMixersOrParametersReadZero)
{
    engine::AudioMixer mixer;
    mixer.AddExposedParameter("Level", 0.0f);
    // A linear 100 would be 40 dB, but the write stops at 20 dB, which reads back as 10 because 20
    // dB is a factor of ten.
    AudioExtensions::SetVolume(&mixer, "Level", 100.0f);
    float decibels = 0.0f;
    mixer.GetFloat("Level", decibels);
    EXPECT_FLOAT_EQ(decibels, 20.0f);
    EXPECT_NEAR(AudioExtensions::GetVolume(&mixer, "Level"), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(&mixer, "Missing"), 0.0f);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(nullptr, "Level"), 0.0f);
    EXPECT_NO_FATAL_FAILURE(AudioExtensions::SetVolume(nullptr, "Level", 1.0f));
}

TEST(AudioExtensions, AGroupsVolumeIsItsMixersVolumeParameterAndEveryReadIsLogged)
{
    engine::AudioMixer mixer;
    engine::AudioMixerGroup* music = mixer.AddGroup("Music");
    // Capture starts before the first read, so the three messages counted below are one for each
    // read, the two that find nothing included; the write logs none.
    engine::test::LogCapture log;
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(music), 0.0f);
    EXPECT_FLOAT_EQ(AudioExtensions::GetVolume(static_cast<engine::AudioMixerGroup*>(nullptr)), 0.0f);
    mixer.AddExposedParameter("Volume", 0.0f);
    AudioExtensions::SetVolume(music, 0.5f);
    EXPECT_NEAR(AudioExtensions::GetVolume(music), 0.5f, 1e-5f);
    ASSERT_EQ(log.Count(engine::LogLevel::Message), 3) << log.Describe();
    EXPECT_EQ(log.Texts()[0], "Music no paramater 'Volume'");
    EXPECT_EQ(log.Texts()[1], "Could not find group:");
    EXPECT_EQ(log.Texts()[2].rfind("Music.Volume = -6.02", 0), 0u) << log.Texts()[2];
    EXPECT_EQ(log.Entries()[0].context, music);
}

TEST(AudioExtensions, VolumeTypeBitTests)
{
    EXPECT_TRUE(AudioExtensions::IsSet(VolumeType::BOTH, VolumeType::MUSIC));
    // IsSet needs all the bits of its second argument, so SFX alone does not satisfy BOTH.
    EXPECT_FALSE(AudioExtensions::IsSet(VolumeType::SFX, VolumeType::BOTH));
    EXPECT_EQ(AudioExtensions::Set(VolumeType::SFX, VolumeType::MUSIC), VolumeType::BOTH);
    EXPECT_EQ(AudioExtensions::Clear(VolumeType::BOTH, VolumeType::SFX), VolumeType::MUSIC);
}
