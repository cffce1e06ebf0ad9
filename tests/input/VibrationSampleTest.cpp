/*
 * Checks the limits, the reset state and the mixing of vibration values, first for a single
 * VibrationValue and then for a VibrationSample with a left and a right one. A table of setter and
 * getter pointers lets the same checks run over all five channels. Values are written through the
 * setters, so the ranges apply before anything is mixed or copied.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "input/VibrationSample.h"

using holms::VibrationSample;
using holms::VibrationValue;

namespace
{
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Setter and getter share one name, as in amp(float) and amp(). The types of the two pointers pick
// the right overload when the table is filled.
struct Channel
{
    const char* name;
    void (VibrationValue::*set)(float);
    float (VibrationValue::*get)() const;
};

// The cases below refer to a channel by its position here, 0 for amp to 4 for loFreq, so a changed
// order would test them against the wrong ranges.
const Channel kChannels[] = {
    {"amp", &VibrationValue::amp, &VibrationValue::amp},
    {"hiAmp", &VibrationValue::hiAmp, &VibrationValue::hiAmp},
    {"loAmp", &VibrationValue::loAmp, &VibrationValue::loAmp},
    {"hiFreq", &VibrationValue::hiFreq, &VibrationValue::hiFreq},
    {"loFreq", &VibrationValue::loFreq, &VibrationValue::loFreq},
};

// The reset frequencies are the middles of their ranges by ratio: 320 is four times 80 and a
// quarter of 1280, and 160 is four times 40 and a quarter of 640.
void ExpectReset(const VibrationValue& value)
{
    EXPECT_EQ(value.amp(), 0.0f);
    EXPECT_EQ(value.hiAmp(), 0.0f);
    EXPECT_EQ(value.loAmp(), 0.0f);
    EXPECT_EQ(value.hiFreq(), 320.0f);
    EXPECT_EQ(value.loFreq(), 160.0f);
}
}  // namespace

TEST(VibrationValue, EverySetterClampsIntoItsChannelsRange)
{
    struct Case
    {
        int channel;
        float in;
        float out;
    };
    const Case cases[] = {
        {0, 1.3f, 1.0f},
        {0, -0.2f, 0.0f},
        {0, 0.4f, 0.4f},
        {1, 2.0f, 1.0f},
        {2, -1.0f, 0.0f},
        {3, 2000.0f, 1280.0f},
        {3, 10.0f, 80.0f},
        {3, 500.0f, 500.0f},
        {4, 20.0f, 40.0f},
        {4, 700.0f, 640.0f},
        {4, 90.0f, 90.0f},
        // Bad content never reaches a motor: not a number leaves the channel at its reset value.
        {0, kNaN, 0.0f},
        {3, kNaN, 320.0f},
        {4, kNaN, 160.0f},
    };
    for (const Case& c : cases)
    {
        const Channel& channel = kChannels[c.channel];
        SCOPED_TRACE(testing::Message() << channel.name << " " << c.in);
        // A fresh value for each case, so that a refused input shows the reset value and not what
        // an earlier case left behind.
        VibrationValue value;
        (value.*channel.set)(c.in);
        EXPECT_EQ((value.*channel.get)(), c.out);
    }
}

TEST(VibrationValue, ANewValueAndAResetOneAreSilentAtTheMiddleFrequencies)
{
    VibrationValue value;
    ExpectReset(value);
    value.amp(0.5f);
    value.hiAmp(0.5f);
    value.loAmp(0.5f);
    value.hiFreq(1000.0f);
    value.loFreq(50.0f);
    value.Reset();
    ExpectReset(value);
}

TEST(VibrationValue, MixingAddsAmplitudesAndWidensTheFrequencies)
{
    VibrationValue a;
    a.amp(0.7f);
    a.hiAmp(0.2f);
    a.loAmp(0.6f);
    a.hiFreq(400.0f);
    a.loFreq(100.0f);
    VibrationValue b;
    b.amp(0.7f);
    b.hiAmp(0.3f);
    b.loAmp(0.5f);
    b.hiFreq(200.0f);
    b.loFreq(300.0f);
    // Amplitudes are summed and held at 1: 0.7 + 0.7 = 1.4 gives 1, while 0.2 + 0.3 stays 0.5. The
    // higher hiFreq (400 over 200) and the lower loFreq (100 over 300) win.
    a.Add(b);
    EXPECT_FLOAT_EQ(a.amp(), 1.0f);
    EXPECT_FLOAT_EQ(a.hiAmp(), 0.5f);
    EXPECT_FLOAT_EQ(a.loAmp(), 1.0f);
    EXPECT_FLOAT_EQ(a.hiFreq(), 400.0f);
    EXPECT_FLOAT_EQ(a.loFreq(), 100.0f);
}

TEST(VibrationSample, MixedIntoAResetSampleTheBandsOnlyMoveOutwards)
{
    VibrationSample mix;
    VibrationSample narrow;
    narrow.left.hiFreq(200.0f);
    narrow.left.loFreq(300.0f);
    narrow.right.amp(0.25f);
    // The reset sample already spans 160 to 320, so 200 and 300 lie inside it and change nothing.
    // A mix begun from reset can therefore not become narrower than that.
    mix.Add(narrow);
    EXPECT_EQ(mix.left.hiFreq(), 320.0f);
    EXPECT_EQ(mix.left.loFreq(), 160.0f);
    EXPECT_EQ(mix.left.amp(), 0.0f);
    EXPECT_EQ(mix.right.amp(), 0.25f);

    VibrationSample wide;
    wide.left.hiFreq(900.0f);
    wide.left.loFreq(60.0f);
    mix.Add(wide);
    EXPECT_EQ(mix.left.hiFreq(), 900.0f);
    EXPECT_EQ(mix.left.loFreq(), 60.0f);
    EXPECT_EQ(mix.right.hiFreq(), 320.0f);

    mix.Reset();
    ExpectReset(mix.left);
    ExpectReset(mix.right);
}

TEST(VibrationSample, CopyLeftToRightCopiesEveryChannel)
{
    VibrationSample sample;
    sample.left.amp(0.1f);
    sample.left.hiAmp(0.2f);
    sample.left.loAmp(0.3f);
    sample.left.hiFreq(500.0f);
    sample.left.loFreq(50.0f);
    // The right side starts with a different amplitude, so adding to it instead of replacing it
    // would show. The left values all differ from the reset ones, which exposes a channel left
    // out.
    sample.right.amp(0.9f);
    sample.CopyLeftToRight();
    for (const Channel& channel : kChannels)
    {
        SCOPED_TRACE(channel.name);
        EXPECT_EQ((sample.right.*channel.get)(), (sample.left.*channel.get)());
    }
}
