/*
 * Checks how a rumble file becomes the left and right motor values at a playback head. The player
 * reads each channel's curve, adds its noise, clamps the result to the channel's range and then
 * scales amplitudes by the volume. Noise draws from the engine's shared random source, so the
 * fixture saves and restores that state around each test. Loading from JSON is covered too,
 * including a linked modifier and fields that fail to parse.
 */
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "engine/content/Resources.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/random/Random.h"
#include "input/RumbleFile.h"
#include "input/RumbleFilePlayer.h"
#include "tests/foundation/ContentFolderFixture.h"
#include "tests/support/LogCapture.h"

using engine::AnimationCurve;
using engine::LogLevel;
using engine::Resources;
using engine::test::LogCapture;
using holms::FloatRange;
using holms::HapticControl;
using holms::RumbleFile;
using holms::RumbleFilePlayer;
using holms::VibrationSample;

namespace
{
class RumbleFilePlayerTest : public ContentFolderTest
{
protected:
    void SetUp() override
    {
        ContentFolderTest::SetUp();
        // The asset tests name RumbleFile and RumbleModifier as types in JSON, so the game's types
        // are registered before anything is loaded.
        holms::app::RegisterGameTypes();
        saved = engine::Random::GetState();
        file = Resources::CreateInstance<RumbleFile>();
    }

    void TearDown() override
    {
        // Tests here reseed the shared random source; putting the saved state back keeps the seed
        // from reaching later tests.
        engine::Random::SetState(saved);
        ContentFolderTest::TearDown();
    }

    // A flat curve gives the same value at any head, so expectations depend only on clamping,
    // noise and volume.
    static void SetConstant(holms::RumbleCurve& channel, float value)
    {
        channel.curve = AnimationCurve::Constant(0.0f, 1.0f, value);
    }

    engine::RandomState saved;
    RumbleFile* file = nullptr;
};
}  // namespace

TEST_F(RumbleFilePlayerTest, ASampleIsValidOnlyWithinALastingFile)
{
    struct Case
    {
        float duration;
        float head;
        bool valid;
    };
    // Both ends of the file count as inside. A duration of zero or less has no valid sample, not
    // even at head 0.
    const Case cases[] = {
        {1.0f, 0.0f, true},   {1.0f, 1.0f, true},  {1.0f, 0.5f, true},   {1.0f, -0.01f, false},
        {1.0f, 1.01f, false}, {0.0f, 0.0f, false}, {-1.0f, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.duration << " " << c.head);
        file->duration = c.duration;
        RumbleFilePlayer player(file);
        player.playbackHead = c.head;
        EXPECT_FLOAT_EQ(player.Duration(), c.duration);
        EXPECT_EQ(player.IsCurrentSampleValid(), c.valid);
    }
}

TEST_F(RumbleFilePlayerTest, TheChannelsAreClampedBeforeTheVolumeScalesTheAmplitudes)
{
    SetConstant(file->ampCurve, 1.3f);
    SetConstant(file->loAmpCurve, 0.4f);
    SetConstant(file->hiAmpCurve, 0.8f);
    SetConstant(file->loFreqCurve, 20.0f);
    SetConstant(file->hiFreqCurve, 2000.0f);
    RumbleFilePlayer player(file);
    player.volume = 0.5f;
    player.playbackHead = 0.5f;
    const VibrationSample& sample = player.GetCurrentValue();
    for (const holms::VibrationValue* side : {&sample.left, &sample.right})
    {
        // The order matters: 1.3 is clamped to 1 and then halved to 0.5, whereas scaling first
        // would give 0.65.
        EXPECT_FLOAT_EQ(side->amp(), 0.5f);
        EXPECT_FLOAT_EQ(side->loAmp(), 0.2f);
        EXPECT_FLOAT_EQ(side->hiAmp(), 0.4f);
        // Frequencies are clamped but not scaled by the volume: 20 is raised to 40 and 2000 is
        // lowered to 1280.
        EXPECT_FLOAT_EQ(side->loFreq(), 40.0f);
        EXPECT_FLOAT_EQ(side->hiFreq(), 1280.0f);
    }
    // The player hands out the same sample object on each call, so a caller that keeps the
    // reference sees it overwritten; copy it to keep old values.
    EXPECT_EQ(&player.GetCurrentValue(), &sample);
}

TEST_F(RumbleFilePlayerTest, NoiseMakesTheMotorsDifferAndIsScaledByTheVolume)
{
    SetConstant(file->ampCurve, 0.5f);
    file->ampCurve.noise.noiseRange = FloatRange(-0.2f, 0.2f);
    // At full split each motor uses its own drawn value and nothing of the shared base, so the
    // expectations can add leftValue and rightValue directly.
    file->ampCurve.noise.splitStrength = 1.0f;
    RumbleFilePlayer player(file);
    // The file's noise is the player's from here on.
    file->ampCurve.noise.noiseRange = FloatRange(0.0f, 0.0f);
    player.volume = 0.5f;
    engine::Random::InitState(3);
    const VibrationSample& sample = player.GetCurrentValue();
    EXPECT_NE(sample.left.amp(), sample.right.amp());
    // The sum lies between 0.3 and 0.7, so clamping never interferes and only the volume of 0.5 is
    // applied to curve and noise together.
    EXPECT_FLOAT_EQ(sample.left.amp(), (0.5f + player.ampNoise.leftValue) * 0.5f);
    EXPECT_FLOAT_EQ(sample.right.amp(), (0.5f + player.ampNoise.rightValue) * 0.5f);
    // The amp channel drew first: its base value is the first draw after the seed.
    engine::Random::InitState(3);
    EXPECT_EQ(player.ampNoise.baseValue, engine::Random::Range(-0.2f, 0.2f));
}

TEST_F(RumbleFilePlayerTest, APlayerWhoseFileIsGoneIsSilent)
{
    SetConstant(file->ampCurve, 0.8f);
    RumbleFilePlayer player(file);
    EXPECT_FLOAT_EQ(player.GetCurrentValue().left.amp(), 0.8f);
    // The player does not keep its file alive. After the unload it must notice the loss and not
    // read the old object.
    Resources::UnloadAsset(file);
    EXPECT_FALSE(player.IsCurrentSampleValid());
    EXPECT_EQ(player.Duration(), 0.0f);
    EXPECT_EQ(player.GetCurrentValue().left.amp(), 0.0f);
    // Silence means zero amplitude, while the frequency falls back to a resting 160 and not to 0.
    EXPECT_EQ(player.GetCurrentValue().right.loFreq(), 160.0f);

    // A player built without a file behaves like one whose file has been unloaded.
    RumbleFilePlayer none(nullptr);
    EXPECT_FALSE(none.IsCurrentSampleValid());
    EXPECT_EQ(none.GetCurrentValue().right.amp(), 0.0f);
}

TEST_F(RumbleFilePlayerTest, ARumbleFileLoadsWithItsModifier)
{
    WriteResource("Rumble/Pulse.asset.json",
                  R"({"type": "RumbleModifier", "fields": {"duration": 0.5, "strength": 0.2,
                      "curve": {"keys": [[0, 0, 1, 1], [2, 2, 1, 1]]}}})");
    // The modifier is linked by its resource path, and the noise range is set to zero so that the
    // expected amplitude is exact.
    WriteResource("Rumble/Gate.asset.json",
                  R"({"type": "RumbleFile", "fields": {"id": "Gate", "duration": 2,
                      "ampCurve": {"curve": {"keys": [[0, 0.5], [2, 0.5]]}, "mod": "Rumble/Pulse",
                                   "noise": {"noiseRange": {"from": 0, "to": 0}, "splitStrength": 0}},
                      "hapticFeedback": "Notification_Warning", "useHapticOnIOS": true}})");
    LogCapture log;
    RumbleFile* loaded = Resources::Load<RumbleFile>("Rumble/Gate");
    ASSERT_NE(loaded, nullptr) << log.Describe();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Describe();
    EXPECT_EQ(loaded->id, "Gate");
    EXPECT_EQ(loaded->hapticFeedback, HapticControl::FeedbackType::Notification_Warning);
    EXPECT_TRUE(loaded->useHapticOnIOS);
    EXPECT_FLOAT_EQ(loaded->ampCurve.noise.splitStrength, 0.0f);
    // Channels left out keep the constant 1.
    EXPECT_FLOAT_EQ(loaded->loAmpCurve.GetValueAtTime(0.3f), 1.0f);

    RumbleFilePlayer player(loaded);
    player.playbackHead = 0.75f;
    // Head 0.75 over a cycle of 0.5 is 1.5 cycles, phase 0.5. Over the key span of 2 that reads
    // the curve at 1, which gives 1 * 0.2 on top of the channel's 0.5.
    EXPECT_NEAR(player.GetCurrentValue().left.amp(), 0.5f + 0.2f, 1e-5f);
}

TEST_F(RumbleFilePlayerTest, ABadFieldIsReportedAndKeepsItsDefault)
{
    WriteResource("Rumble/Bad.asset.json",
                  R"({"type": "RumbleFile", "fields": {"duration": "long", "hapticFeedback": "Buzz"}})");
    LogCapture log;
    const RumbleFile* loaded = Resources::Load<RumbleFile>("Rumble/Bad");
    ASSERT_NE(loaded, nullptr);
    // Loading goes on after a bad field: each of the two wrong values leads to an error, yet an
    // object with defaults in their place is still returned.
    EXPECT_GE(log.Count(LogLevel::Error), 2) << log.Describe();
    EXPECT_FLOAT_EQ(loaded->duration, 1.0f);
    EXPECT_EQ(loaded->hapticFeedback, HapticControl::FeedbackType::Impact_Light);
}
