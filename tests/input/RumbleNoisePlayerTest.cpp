/*
 * Checks the noise that makes the two motors differ. A draw takes a shared base and one value per
 * motor from the engine's random source, and left() and right() then blend from the base towards
 * the motor's own value by the split strength. New values are drawn only when the playback head
 * has moved far enough from the last sample. Reseeding and repeating the draws by hand gives exact
 * expectations.
 */
#include <gtest/gtest.h>

#include "engine/random/Random.h"
#include "input/RumbleNoisePlayer.h"

using engine::Random;
using holms::FloatRange;
using holms::RumbleNoise;
using holms::RumbleNoisePlayer;

namespace
{
// The seeds set here must not leak into other tests.
class RumbleNoisePlayerTest : public ::testing::Test
{
protected:
    void SetUp() override { saved = Random::GetState(); }
    void TearDown() override { Random::SetState(saved); }

    engine::RandomState saved;
};

// The default interval of 0 sets no waiting time between samples; only the interval test asks for
// one.
RumbleNoise Noise(float from, float to, float interval = 0.0f)
{
    RumbleNoise noise;
    noise.noiseRange = FloatRange(from, to);
    noise.noiseInterval = interval;
    return noise;
}
}  // namespace

TEST_F(RumbleNoisePlayerTest, DrawsBaseThenLeftThenRightFromTheSharedSource)
{
    RumbleNoisePlayer player(Noise(-0.1f, 0.1f));
    Random::InitState(7);
    player.CalculateNewNoise(0.0f, 1.0f);
    // The same seed replays the same sequence, so the three draws below must match in order.
    // Changing the order or adding a draw in the player would break the equality.
    Random::InitState(7);
    const float base = Random::Range(-0.1f, 0.1f);
    const float left = Random::Range(-0.1f, 0.1f);
    const float right = Random::Range(-0.1f, 0.1f);
    EXPECT_EQ(player.baseValue, base);
    EXPECT_EQ(player.leftValue, left);
    EXPECT_EQ(player.rightValue, right);
    EXPECT_FALSE(player.requiresInitialRandom);
    // The default split goes half way from the shared base to each motor's own value.
    EXPECT_FLOAT_EQ(player.left(), (base + left) / 2.0f);
    EXPECT_FLOAT_EQ(player.right(), (base + right) / 2.0f);
}

TEST_F(RumbleNoisePlayerTest, DrawsAgainOnlyOnceTheIntervalHasPassed)
{
    RumbleNoisePlayer player(Noise(-0.1f, 0.1f, 0.05f));
    struct Case
    {
        float head;
        bool draws;
    };
    // The first sample draws even though it is within the interval of the initial 0.
    const Case cases[] = {{0.0f, true}, {0.02f, false}, {0.06f, true}, {0.03f, false}, {0.0f, true}};
    Random::InitState(11);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.head);
        // Comparing the state of the random source shows whether anything was drawn at all, which
        // comparing values alone could miss.
        const engine::RandomState before = Random::GetState();
        const float baseBefore = player.baseValue;
        player.CalculateNewNoise(c.head, 1.0f);
        EXPECT_EQ(Random::GetState() != before, c.draws);
        if (!c.draws)
            EXPECT_EQ(player.baseValue, baseBefore);
        else
            EXPECT_EQ(player.lastSampleTime, c.head);
    }
}

TEST_F(RumbleNoisePlayerTest, PercentageBasedNoiseScalesWithTheChannel)
{
    // With equal ends the draw can only give 0.5, so the test needs no seed.
    RumbleNoise noise = Noise(0.5f, 0.5f);
    noise.isPercentageBased = true;
    RumbleNoisePlayer player(noise);
    player.CalculateNewNoise(0.0f, 0.0f);
    EXPECT_EQ(player.left(), 0.0f);
    EXPECT_EQ(player.right(), 0.0f);
    player.CalculateNewNoise(0.1f, 0.4f);
    // The drawn 0.5 is taken as a share of the channel's value: 0.5 * 0.4 = 0.2. A silent channel
    // therefore gets no noise.
    EXPECT_FLOAT_EQ(player.baseValue, 0.2f);
    EXPECT_FLOAT_EQ(player.left(), 0.2f);
}

TEST_F(RumbleNoisePlayerTest, TheSplitMovesEachMotorFromTheBaseToItsOwnValue)
{
    struct Case
    {
        float split;
        float left;
        float right;
    };
    // A split outside 0..1 is taken as its nearer end rather than overshooting.
    const Case cases[] = {{0.0f, 0.2f, 0.2f}, {1.0f, 0.6f, -0.2f}, {0.25f, 0.3f, 0.1f}, {3.0f, 0.6f, -0.2f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.split);
        RumbleNoisePlayer player;
        player.rumbleNoise.splitStrength = c.split;
        // The values are set directly and nothing is drawn, so only the blending is under test.
        player.baseValue = 0.2f;
        player.leftValue = 0.6f;
        player.rightValue = -0.2f;
        EXPECT_FLOAT_EQ(player.left(), c.left);
        EXPECT_FLOAT_EQ(player.right(), c.right);
    }
}
