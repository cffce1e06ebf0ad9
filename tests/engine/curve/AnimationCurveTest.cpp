/*
 * Checks keyframed curves from two sides: what Evaluate returns inside, at and beyond the keys,
 * and how AddKey, MoveKey, RemoveKey and SmoothTangents change the key list. The editing tests
 * read the list back through GetKeys and GetKey, because the returned index and the sorted order
 * must agree. Keys are written as time, value, in tangent, out tangent. Calls that are expected to
 * fail run under a LogCapture, so that the number of logged errors is checked together with the
 * unchanged keys.
 */
#include "engine/curve/AnimationCurve.h"

#include "engine/log/Log.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine
{
namespace
{
// Reduces a curve to its key times, so that one vector comparison checks both order and count
// without regard to values or tangents.
std::vector<float> Times(const AnimationCurve& curve)
{
    std::vector<float> times;
    for (const Keyframe& key : curve.GetKeys())
        times.push_back(key.time);
    return times;
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

// A segment reads the out tangent of its left key and the in tangent of its right key; the outer
// tangents of the two end keys play no part in the expected sums.
TEST(AnimationCurve, HermiteUsesTheOutAndInTangents)
{
    // h01(0.5) = 0.5 and h11(0.5) = -0.125, so 0.5 + 2 * -0.125.
    const AnimationCurve easeIn({Keyframe(0, 0, 0, 0), Keyframe(1, 1, 2, 2)});
    EXPECT_FLOAT_EQ(easeIn.Evaluate(0.5f), 0.25f);

    struct Case
    {
        float time;
        float value;
    };
    // Keys 2 s apart: tangents are per second, so they scale with the span.
    const AnimationCurve curve({Keyframe(1, 10, 0, 3), Keyframe(3, 4, -1, 0)});
    // The first two cases hit keys exactly and must give their values. The sums below come to 8 at
    // 2 s and 10 at 1.5 s: the out tangent of 3 first lifts the curve, which is why it is back at
    // 10 a quarter of the way along.
    const Case cases[] = {
        {1.0f, 10.0f},
        {3.0f, 4.0f},
        // s = 0.5: 0.5*10 + 0.125*3*2 + 0.5*4 - 0.125*(-1)*2
        {2.0f, 7.0f + 0.75f + 0.25f},
        // s = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875
        {1.5f, 0.84375f * 10.0f + 0.140625f * 6.0f + 0.15625f * 4.0f + 0.046875f * 2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value);
    }
}

// With fewer than two keys there is no span to interpolate or wrap over. An empty curve gives 0
// even when set to Loop, and a single key gives its own value on both sides, whatever its tangents
// and wrap mode say.
TEST(AnimationCurve, EmptyAndSingleKeyCurves)
{
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(empty.Evaluate(-5.0f), 0.0f);
    empty.preWrapMode = WrapMode::Loop;
    EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);

    AnimationCurve single({Keyframe(2, 7, 5, 5)});
    single.postWrapMode = WrapMode::PingPong;
    for (float t : {-10.0f, 2.0f, 2.5f, 100.0f})
        EXPECT_EQ(single.Evaluate(t), 7.0f) << t;
}

TEST(AnimationCurve, WrapModesBeforeAndAfter)
{
    // The span is 2 s long, starting at 1. Loop at 3.5 is 2.5 past the start, which leaves 0.5, so
    // it reads time 1.5 and gives 1. PingPong at 3.5 runs 0.5 back from the end, reads time 2.5
    // and gives 3. Times before the start must wrap upwards: Loop at 0.5 reads 2.5, not a time
    // below 1.
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 4);  // value = 2 * (t - 1) on 1..3
    struct Case
    {
        WrapMode mode;
        float time;
        float value;
    };
    const Case cases[] = {
        {WrapMode::Clamp, -5.0f, 0.0f},   {WrapMode::Clamp, 0.5f, 0.0f},    {WrapMode::Clamp, 3.5f, 4.0f},
        {WrapMode::Clamp, 50.0f, 4.0f},   {WrapMode::Loop, 3.5f, 1.0f},     {WrapMode::Loop, 5.5f, 1.0f},
        {WrapMode::Loop, 0.5f, 3.0f},     {WrapMode::Loop, -1.5f, 3.0f},    {WrapMode::PingPong, 3.5f, 3.0f},
        {WrapMode::PingPong, 5.5f, 1.0f}, {WrapMode::PingPong, 0.5f, 1.0f}, {WrapMode::PingPong, -1.5f, 3.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " at " << c.time);
        // The cases lie on both sides of the keys, so both modes are set and each case exercises
        // whichever one applies to its time.
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
    }

    // Each side follows its own mode.
    curve.preWrapMode = WrapMode::Clamp;
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_NEAR(curve.Evaluate(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(3.5f), 1.0f, 1e-5f);
}

// Neither side is set to Clamp here, so the end values can't come from ordinary clamping. Wrapping
// an infinite time by remainder would yield NaN, hence the fixed results: NaN and minus infinity
// give the first key's value, plus infinity the last key's.
TEST(AnimationCurve, TimesThatAreNotFiniteGiveAnEndValue)
{
    AnimationCurve curve = AnimationCurve::Linear(0, 1, 1, 2);
    curve.preWrapMode = WrapMode::Loop;
    curve.postWrapMode = WrapMode::PingPong;
    EXPECT_EQ(curve.Evaluate(kNaN), 1.0f);
    EXPECT_EQ(curve.Evaluate(kInfinity), 2.0f);
    EXPECT_EQ(curve.Evaluate(-kInfinity), 1.0f);
}

TEST(AnimationCurve, SteppedAndInfiniteTangentsHoldTheLeftValue)
{
    AnimationCurve curve({Keyframe(0, 1), Keyframe(1, 5), Keyframe(2, 9)});
    // The local key is a copy, so the changed mode reaches the curve only through MoveKey. Passing
    // the same time keeps the key at index 1.
    Keyframe middle = curve.GetKey(1);
    middle.rightTangentMode = TangentMode::Stepped;
    curve.MoveKey(1, middle);
    EXPECT_EQ(curve.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(curve.Evaluate(1.999f), 5.0f);
    // The hold ends exactly at the next key, which already gives its own value.
    EXPECT_EQ(curve.Evaluate(2.0f), 9.0f);
    EXPECT_NE(curve.Evaluate(0.5f), 1.0f);  // the segment before is untouched

    // An infinite out tangent acts like a stepped one: the segment holds 1 up to the next key
    // instead of putting infinity into the Hermite sum.
    Keyframe first = curve.GetKey(0);
    first.outTangent = kInfinity;
    curve.MoveKey(0, first);
    EXPECT_EQ(curve.Evaluate(0.5f), 1.0f);

    // The same holds when the infinite tangent, here a negative one, is the in tangent of the
    // right key.
    AnimationCurve inStepped({Keyframe(0, 1), Keyframe(1, 5, -kInfinity, 0)});
    EXPECT_EQ(inStepped.Evaluate(0.9f), 1.0f);
}

// Linear puts the slope on the two tangents that face each other and 0 on the outer ones. For the
// sloped curve that is (-7 - 1) / (6 - 2) = -2, so time 5 gives 1 + 3 * -2 = -5. EaseInOut leaves
// all four tangents at 0, which gives 3s² - 2s³: 0.1875 - 0.03125 = 0.15625 at 0.25. Constant
// takes start time, end time, then value.
TEST(AnimationCurve, ConstructorsHaveTheEngineKeys)
{
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    ASSERT_EQ(linear.GetLength(), 2);
    EXPECT_EQ(linear.GetKey(0), Keyframe(0, 0, 0, 1));
    EXPECT_EQ(linear.GetKey(1), Keyframe(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(linear.Evaluate(0.3f), 0.3f);

    const AnimationCurve sloped = AnimationCurve::Linear(2, 1, 6, -7);
    EXPECT_EQ(sloped.GetKeys(), (std::vector<Keyframe>{Keyframe(2, 1, 0, -2), Keyframe(6, -7, -2, 0)}));
    EXPECT_FLOAT_EQ(sloped.Evaluate(5.0f), -5.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_EQ(ease.GetKeys(), (std::vector<Keyframe>{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 0)}));
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    const AnimationCurve one = AnimationCurve::Linear(0, 1, 1, 1);
    EXPECT_EQ(one.GetKeys(), (std::vector<Keyframe>{Keyframe(0, 1, 0, 0), Keyframe(1, 1, 0, 0)}));

    const AnimationCurve constant = AnimationCurve::Constant(0, 2, 3);
    EXPECT_EQ(constant.GetKeys(), (std::vector<Keyframe>{Keyframe(0, 3, 0, 0), Keyframe(2, 3, 0, 0)}));

    // Equal times give one key instead of an infinite slope.
    const AnimationCurve point = AnimationCurve::Linear(1, 2, 1, 5);
    EXPECT_EQ(point.GetKeys(), (std::vector<Keyframe>{Keyframe(1, 2)}));
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 5).GetLength(), 1);
}

// AddKey returns the index the key landed on, counted after insertion, or -1 when it was refused.
// Adding time 2 to keys at 1 and 3 therefore gives 1, and time -1 gives 0 and shifts the others
// up.
TEST(AnimationCurve, AddKeyKeepsOrderAndRefusesATakenTime)
{
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3, 30)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(-1, 0)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(2, 99)), -1);
    EXPECT_EQ(Times(curve), (std::vector<float>{-1, 1, 2, 3}));
    // Still 20: the refused key at the same time did not overwrite the value already there.
    EXPECT_EQ(curve.GetKey(2).value, 20.0f);

    // The capture starts after the refused duplicate, so the single error counted belongs to the
    // NaN time alone.
    test::LogCapture capture;
    EXPECT_EQ(curve.AddKey(kNaN, 1.0f), -1);
    EXPECT_EQ(curve.GetLength(), 4);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(AnimationCurve, AddKeyByValueSmoothsTheNewKey)
{
    // This overload is given no tangents and derives them from the neighbours: (1 - 0) / (1 - 0) =
    // 1 before the new key and (4 - 1) / (2 - 1) = 3 after it.
    AnimationCurve curve({Keyframe(0, 0), Keyframe(2, 4)});
    const int index = curve.AddKey(1.0f, 1.0f);
    ASSERT_EQ(index, 1);
    // Slopes 1 from the previous key and 3 to the next: weight 0 averages them.
    EXPECT_FLOAT_EQ(curve.GetKey(1).inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.GetKey(1).outTangent, 2.0f);
    // Its neighbours keep theirs.
    EXPECT_EQ(curve.GetKey(0), Keyframe(0, 0));
}

// The returned index is counted with the key already taken out of its old place. Moving the key at
// time 1 to 2.5 leaves 0, 2, 3 and then lands between the last two, so the result is 2, not 3.
TEST(AnimationCurve, MoveKeyResortsAndReturnsTheNewIndex)
{
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2), Keyframe(3, 3)});
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2.5f, 11)), 2);
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 2, 2.5f, 3}));
    EXPECT_EQ(curve.GetKey(2).value, 11.0f);

    EXPECT_EQ(curve.MoveKey(3, Keyframe(-1, 33)), 0);
    EXPECT_EQ(Times(curve), (std::vector<float>{-1, 0, 2, 2.5f}));

    // Another key holds the new time: the moved key keeps its own time but takes the rest.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2, 44, 1, 1)), 1);
    EXPECT_EQ(curve.GetKey(1), Keyframe(0, 44, 1, 1));
    EXPECT_EQ(curve.GetLength(), 4);

    // Moving a key onto its own time just replaces it.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(2, 55)), 2);
    EXPECT_EQ(curve.GetKey(2).value, 55.0f);
}

TEST(AnimationCurve, OutOfRangeIndexesAreLoggedAndChangeNothing)
{
    // Index 2 equals the length, which makes it the first invalid one. Each of the five bad calls
    // below logs one error, in call order, and GetKey falls back to a default key.
    AnimationCurve curve({Keyframe(0, 1), Keyframe(1, 2)});
    const std::vector<Keyframe> before = curve.GetKeys();
    test::LogCapture capture;
    EXPECT_EQ(curve.MoveKey(2, Keyframe(5, 5)), -1);
    EXPECT_EQ(curve.MoveKey(-1, Keyframe(5, 5)), -1);
    curve.RemoveKey(7);
    curve.SmoothTangents(-3, 0.0f);
    EXPECT_EQ(curve.GetKey(9), Keyframe());
    EXPECT_EQ(curve.GetKeys(), before);
    const std::vector<std::string> errors = capture.Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors[0], "AnimationCurve.MoveKey: key index 2 is out of range (the curve has 2 keys)");
}

TEST(AnimationCurve, RemoveKeyKeepsTheRestInOrder)
{
    AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 1), Keyframe(2, 2)});
    curve.RemoveKey(1);
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 2}));
    curve.RemoveKey(curve.GetLength() - 1);
    EXPECT_EQ(Times(curve), (std::vector<float>{0}));
}

// Sorting would have no defined order with NaN among the times, so keys without a finite time are
// dropped. Two are dropped here, yet one error is logged for the whole set.
TEST(AnimationCurve, SetKeysSortsAndDropsBadTimes)
{
    test::LogCapture capture;
    AnimationCurve curve(
        {Keyframe(2, 20), Keyframe(kNaN, 1), Keyframe(0, 0), Keyframe(kInfinity, 3), Keyframe(1, 10)});
    EXPECT_EQ(Times(curve), (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(curve.GetKey(1).value, 10.0f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST(AnimationCurve, KeysAtOneTimeMakeAJump)
{
    // Two keys at time 1 make a segment of zero length. Just before it the curve is near 5, and at
    // exactly 1 the later of the two keys wins, so the value is 10 from there on.
    const AnimationCurve curve({Keyframe(0, 0), Keyframe(1, 5), Keyframe(1, 10), Keyframe(2, 10)});
    EXPECT_EQ(curve.GetLength(), 4);
    EXPECT_EQ(curve.GetKey(1).value, 5.0f);  // equal times keep their order
    EXPECT_LT(curve.Evaluate(0.999f), 5.01f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_EQ(curve.Evaluate(1.5f), 10.0f);
}

// The weight blends the slopes on either side: 1 takes the one before, -1 the one after, 0 the
// average. For key 1 a weight of 0.5 gives 0.75 * 2 + 0.25 * -1 = 1.25, and 5 is limited to 1. An
// end key has one neighbour and takes that slope.
TEST(AnimationCurve, SmoothTangentsEvensOutTheSlopes)
{
    AnimationCurve curve({Keyframe(0, 0, 9, 9), Keyframe(1, 2, -9, 9), Keyframe(3, 0, 9, 9)});
    struct Case
    {
        int index;
        float weight;
        float tangent;
    };
    // Slopes: 2 from key 0 to key 1, -1 from key 1 to key 2.
    const Case cases[] = {
        {1, 0.0f, 0.5f}, {1, 1.0f, 2.0f}, {1, -1.0f, -1.0f}, {1, 0.5f, 1.25f},
        {1, 5.0f, 2.0f}, {0, 0.0f, 2.0f}, {2, 0.0f, -1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "key " << c.index << " weight " << c.weight);
        // Each case smooths a fresh copy, so that it starts from the original tangents and not
        // from the previous case's result.
        AnimationCurve copy = curve;
        copy.SmoothTangents(c.index, c.weight);
        EXPECT_FLOAT_EQ(copy.GetKey(c.index).inTangent, c.tangent);
        EXPECT_FLOAT_EQ(copy.GetKey(c.index).outTangent, c.tangent);
        EXPECT_EQ(copy.GetKey(c.index).value, curve.GetKey(c.index).value);
    }

    // A lone key has no slope to take, so its tangents stay as they are.
    AnimationCurve single({Keyframe(0, 1, 3, 4)});
    single.SmoothTangents(0, 0.0f);
    EXPECT_EQ(single.GetKey(0), Keyframe(0, 1, 3, 4));
}

// A copy holds its own keys: moving a key of b must not show in a.
TEST(AnimationCurve, CopiesAreIndependent)
{
    AnimationCurve a = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve b = a;
    b.MoveKey(1, Keyframe(1, 5));
    EXPECT_FLOAT_EQ(a.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(b.Evaluate(1.0f), 5.0f);
}

}  // namespace engine
