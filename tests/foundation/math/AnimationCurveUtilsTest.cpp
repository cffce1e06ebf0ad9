/*
 * Tests the curve helpers: preset curves, estimates of when a curve crosses a value, cutting,
 * normalising, stitching and remapping, numeric integration, inversion and tangent repair. Most
 * tests build a small curve, run one helper and flatten the result with KeysOf or TimesOf, so that
 * whole key lists can be compared at once. Invalid input is expected to give an empty or default
 * result together with a logged error, which LogCapture records.
 */
#include "foundation/math/AnimationCurveUtils.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace
{
using engine::AnimationCurve;
using engine::Keyframe;
using engine::LogLevel;
using engine::TangentMode;
using engine::test::LogCapture;
namespace Utils = holms::AnimationCurveUtils;

/// Time, value, in-tangent and out-tangent of every key.
std::vector<std::vector<float>> KeysOf(const AnimationCurve& curve)
{
    std::vector<std::vector<float>> keys;
    for (const Keyframe& key : curve.GetKeys())
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return keys;
}

// Used where only the placement of keys matters and the tangents are left open.
std::vector<float> TimesOf(const AnimationCurve& curve)
{
    std::vector<float> times;
    for (const Keyframe& key : curve.GetKeys())
        times.push_back(key.time);
    return times;
}

AnimationCurve Keys(std::vector<Keyframe> keys)
{
    return AnimationCurve(std::move(keys));
}

TEST(AnimationCurveUtils, PresetsHaveTheirKeys)
{
    using Keys = std::vector<std::vector<float>>;
    struct Case
    {
        const char* name;
        AnimationCurve curve;
        // Within this test Keys names the table type and hides the helper function of that name.
        Keys keys;
    };
    const Case cases[] = {
        {"Linear", Utils::Linear(), {{0, 0, 0, 1}, {1, 1, 1, 0}}},
        {"EaseIn", Utils::EaseIn(), {{0, 0, 0, 0}, {1, 1, 2, 2}}},
        {"EaseOut", Utils::EaseOut(), {{0, 0, -2, 2}, {1, 1, 0, 0}}},
        {"EaseInOut", Utils::EaseInOut(), {{0, 0, 0, 0}, {1, 1, 0, 0}}},
        {"ONE", Utils::ONE(), {{0, 1, 0, 0}, {1, 1, 0, 0}}},
        {"ZERO", Utils::ZERO(), {{0, 0, 0, 0}, {1, 0, 0, 0}}},
        {"QuickIn", Utils::QuickIn(), {{0, 0, -3, 3}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}},
        {"EaseInDown", Utils::EaseInDown(), {{0, 1, 0, 0}, {1, 0, -2, -2}}},
        {"EaseOutDown", Utils::EaseOutDown(), {{0, 1, -2, -2}, {1, 0, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The comparison is exact and includes the outer tangents of the end keys. These have no
        // effect between the keys, yet a change to them fails the test.
        EXPECT_EQ(KeysOf(c.curve), c.keys);
    }
    // The cubic through (0, 0) and (1, 1) with slopes 0 and 2 is t squared, so halfway gives 0.25.
    EXPECT_FLOAT_EQ(Utils::EaseIn().Evaluate(0.5f), 0.25f);
}

TEST(AnimationCurveUtils, PresetsAreNewCurvesEveryTime)
{
    // Editing a returned preset must not reach later callers, so Linear() still has its two keys
    // afterwards.
    AnimationCurve changed = Utils::Linear();
    changed.AddKey(Keyframe(0.5f, 9.0f));
    EXPECT_EQ(Utils::Linear().GetLength(), 2);
}

TEST(AnimationCurveUtils, GetCurveMapsTheEasing)
{
    EXPECT_EQ(KeysOf(Utils::GetCurve(Utils::Easing::EaseIn)), KeysOf(Utils::EaseIn()));
    EXPECT_EQ(KeysOf(Utils::GetCurve(Utils::Easing::EaseOut)), KeysOf(Utils::EaseOut()));
    EXPECT_EQ(KeysOf(Utils::GetCurve(Utils::Easing::EaseInOut)), KeysOf(Utils::EaseInOut()));
    EXPECT_EQ(KeysOf(Utils::GetCurve(Utils::Easing::Linear)), KeysOf(Utils::Linear()));
    // A value that matches none of the easings above falls back to the straight line.
    EXPECT_EQ(KeysOf(Utils::GetCurve(static_cast<Utils::Easing>(7))), KeysOf(Utils::Linear()));
}

TEST(AnimationCurveUtils, TimeSpan)
{
    const AnimationCurve empty;
    const AnimationCurve one = Keys({Keyframe(2.0f, 1.0f)});
    const AnimationCurve three = Keys({Keyframe(1.0f, 0.0f), Keyframe(2.0f, 5.0f), Keyframe(4.0f, 1.0f)});
    // The three span functions answer 0 for an empty curve, whereas Range reports an error for it
    // in the next test.
    EXPECT_EQ(Utils::StartTime(empty), 0.0f);
    EXPECT_EQ(Utils::EndTime(empty), 0.0f);
    EXPECT_EQ(Utils::Duration(empty), 0.0f);
    EXPECT_EQ(Utils::Duration(one), 0.0f);
    EXPECT_EQ(Utils::StartTime(one), 2.0f);
    // The span runs from the first key time to the last, 4 - 1 = 3; the values of the keys play no
    // part.
    EXPECT_EQ(Utils::Duration(three), 3.0f);
    EXPECT_EQ(Utils::Range(three), holms::FloatRange(1.0f, 4.0f));
    EXPECT_EQ(Utils::EndTime(three), 4.0f);
}

TEST(AnimationCurveUtils, CurvesWithoutKeysAreErrors)
{
    const AnimationCurve empty;
    struct Case
    {
        // The name as it appears in the log. The estimate functions log a shared name without
        // Above or Below, so it differs from the function called.
        const char* operation;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"Range", [&] { EXPECT_EQ(Utils::Range(empty), holms::FloatRange()); }},
        {"EstimateFirstTimeValue", [&] { EXPECT_EQ(Utils::EstimateFirstTimeAboveValue(empty, 0.5f), 0.0f); }},
        {"EstimateLastTimeValue", [&] { EXPECT_EQ(Utils::EstimateLastTimeBelowValue(empty, 0.5f), 0.0f); }},
        {"GetAsNormalizedCurve", [&] { EXPECT_EQ(Utils::GetAsNormalizedCurve(empty).GetLength(), 0); }},
        {"RemapCurveToTime", [&] { EXPECT_EQ(Utils::RemapCurveToTime(empty, 0.0f, 1.0f).GetLength(), 0); }},
        {"GetInverseOfPositiveCurve",
         [&] { EXPECT_EQ(Utils::GetInverseOfPositiveCurve(empty).GetLength(), 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.operation);
        // A new capture for each case keeps an earlier case's message from satisfying this check.
        LogCapture log;
        c.call();
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string(c.operation) + ": the curve has no keys"))
            << log.Describe();
    }
}

TEST(AnimationCurveUtils, EstimatesBlendBetweenSamples)
{
    // Samples 0.1 .. 0.9: the first above 0.45 is 0.5, a half step past the threshold.
    EXPECT_NEAR(Utils::EstimateFirstTimeAboveValue(Utils::Linear(), 0.45f), 0.45f, 1e-5f);
    // At p = 0.5 the first sample above it is a whole step past, so the previous sample time is taken.
    EXPECT_NEAR(Utils::EstimateFirstTimeAboveValue(Utils::Linear(), 0.5f), 0.5f, 1e-5f);
    // The curve never rises above 0.5, so the end of the span is returned. A result of 1 can
    // therefore mean either a late crossing or none.
    EXPECT_EQ(Utils::EstimateFirstTimeAboveValue(Utils::ZERO(), 0.5f), 1.0f);
    // This preset is 1 - t squared, which reaches 0.5 at the root of 0.5, about 0.7071. With 100
    // steps a sample is 0.01 apart, which sets the tolerance.
    EXPECT_NEAR(Utils::EstimateFirstTimeBelowValue(Utils::EaseInDown(), 0.5f, 100), 0.7071f, 0.01f);
    // Backwards from the end: the last time the straight line is below 0.45 is about 0.45.
    EXPECT_NEAR(Utils::EstimateLastTimeBelowValue(Utils::Linear(), 0.45f), 0.45f, 1e-5f);
    // The backward search also answers with the end, not the start, when nothing passes.
    EXPECT_EQ(Utils::EstimateLastTimeAboveValue(Utils::ZERO(), 0.5f), 1.0f);
}

TEST(AnimationCurveUtils, EstimatesNeverSampleTheEnds)
{
    // Only the end points pass, so nothing does, and the result is the span's end.
    const AnimationCurve spike =
        Keys({Keyframe(0.0f, 5.0f), Keyframe(0.01f, 0.0f), Keyframe(0.99f, 0.0f), Keyframe(1.0f, 5.0f)});
    // Ten steps sample 0.1 to 0.9, all on the flat floor between the keys at 0.01 and 0.99, so the
    // peaks of 5 at both ends are missed.
    EXPECT_EQ(Utils::EstimateFirstTimeAboveValue(spike, 1.0f, 10), 1.0f);
    EXPECT_EQ(Utils::EstimateLastTimeAboveValue(spike, 1.0f, 10), 1.0f);
    // Fewer than two steps, or a span of no length, give the end.
    EXPECT_EQ(Utils::EstimateFirstTimeAboveValue(Utils::Linear(), 0.1f, 1), 1.0f);
    // The single key's value of 1 is above 0, but start and end are both 3, leaving nothing
    // between them to sample.
    EXPECT_EQ(Utils::EstimateFirstTimeAboveValue(Keys({Keyframe(3.0f, 1.0f)}), 0.0f), 3.0f);
}

TEST(AnimationCurveUtils, GetSubCurveAddsEndKeysWhereNeeded)
{
    const AnimationCurve curve = Keys({Keyframe(0.0f, 0.0f, 1.0f, 1.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f),
                                       Keyframe(2.0f, 0.0f, -1.0f, -1.0f)});
    // Neither cut falls on a key, so one is added at 0.5 and one at 1.5 around the original key at
    // 1.
    const AnimationCurve middle = Utils::GetSubCurve(curve, 0.5f, 1.5f);
    EXPECT_EQ(TimesOf(middle), (std::vector<float>{0.5f, 1.0f, 1.5f}));
    // The added key takes its value from the source curve, so the cut does not move the curve at
    // that point. Its outward tangent is 0.
    EXPECT_FLOAT_EQ(middle.GetKey(0).value, curve.Evaluate(0.5f));
    EXPECT_EQ(middle.GetKey(0).inTangent, 0.0f);
    EXPECT_EQ(middle.GetKey(2).outTangent, 0.0f);

    // Here the cuts land on existing keys, which are copied with their tangents and get no extra
    // key beside them.
    const AnimationCurve tail = Utils::GetSubCurve(curve, 1.0f, 2.0f);
    EXPECT_EQ(KeysOf(tail), (std::vector<std::vector<float>>{{1, 1, 0, 0}, {2, 0, -1, -1}}));

    // With no key inside the cut, the two added ends are all there is; a cut of zero length
    // collapses to a single key.
    EXPECT_EQ(TimesOf(Utils::GetSubCurve(curve, 0.25f, 0.75f)), (std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(TimesOf(Utils::GetSubCurve(curve, 0.25f, 0.25f)), (std::vector<float>{0.25f}));
    EXPECT_EQ(curve.GetLength(), 3);
}

TEST(AnimationCurveUtils, GetAsNormalizedCurveMapsTheEndKeysOntoTheUnitSquare)
{
    // Times map as (t - 2) / 4 and values as (v - 10) / 10, so the middle key (3, 30) becomes
    // (0.25, 2). The scale comes from the first and last key, not from the lowest and highest
    // value.
    const AnimationCurve curve = Keys({Keyframe(2.0f, 10.0f), Keyframe(3.0f, 30.0f), Keyframe(6.0f, 20.0f)});
    const AnimationCurve normalized = Utils::GetAsNormalizedCurve(curve);
    ASSERT_EQ(normalized.GetLength(), 3);
    EXPECT_FLOAT_EQ(normalized.GetKey(0).time, 0.0f);
    EXPECT_FLOAT_EQ(normalized.GetKey(0).value, 0.0f);
    EXPECT_FLOAT_EQ(normalized.GetKey(1).time, 0.25f);
    // Beyond the last key's value: above 1.
    EXPECT_FLOAT_EQ(normalized.GetKey(1).value, 2.0f);
    EXPECT_FLOAT_EQ(normalized.GetKey(2).time, 1.0f);
    EXPECT_FLOAT_EQ(normalized.GetKey(2).value, 1.0f);
    // Smoothed: in and out tangents agree.
    EXPECT_EQ(normalized.GetKey(1).inTangent, normalized.GetKey(1).outTangent);
}

TEST(AnimationCurveUtils, StitchCurvesPlacesCurvesEndToEnd)
{
    const std::vector<AnimationCurve> twoLines = {Utils::Linear(), Utils::Linear()};
    // The first line ends at value 1 and the second starts at 0, both at time 1. Two keys cannot
    // share a time, so the second is placed 0.00001 later to keep the jump.
    EXPECT_EQ(TimesOf(Utils::StitchCurves(twoLines)), (std::vector<float>{0.0f, 1.0f, 1.00001f, 2.0f}));

    const std::vector<AnimationCurve> lineThenOne = {Utils::Linear(), Utils::ONE()};
    // Both curves have the value 1 at the seam, so the second curve's first key is dropped and the
    // first curve's end key, with its tangents, stands for both.
    EXPECT_EQ(KeysOf(Utils::StitchCurves(lineThenOne)),
              (std::vector<std::vector<float>>{{0, 0, 0, 1}, {1, 1, 1, 0}, {2, 1, 0, 0}}));

    // A lead-in before a curve's first key is kept.
    const std::vector<AnimationCurve> withLeadIn = {Utils::Linear(),
                                                    Keys({Keyframe(0.5f, 1.0f), Keyframe(1.0f, 2.0f)})};
    // The key at 0.5 repeats the value 1 that the line ends on and is left out. The last key lands
    // at 1 + 1 = 2; cutting off the lead-in would have put it at 1.5.
    EXPECT_EQ(TimesOf(Utils::StitchCurves(withLeadIn)), (std::vector<float>{0.0f, 1.0f, 2.0f}));
}

TEST(AnimationCurveUtils, StitchCurvesSkipsACurveWithoutKeys)
{
    LogCapture log;
    const std::vector<AnimationCurve> curves = {Utils::Linear(), AnimationCurve(), Utils::Linear()};
    // The curve without keys takes up no time: the result equals that of the two lines alone, and
    // the index in the message counts from 0.
    EXPECT_EQ(TimesOf(Utils::StitchCurves(curves)), (std::vector<float>{0.0f, 1.0f, 1.00001f, 2.0f}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "StitchCurves: curve 1 has no keys")) << log.Describe();
}

TEST(AnimationCurveUtils, RemapCurveToTimeMovesOnlyTheTimes)
{
    const AnimationCurve curve = Keys({Keyframe(0.0f, 1.0f, 3.0f, 3.0f), Keyframe(2.0f, 5.0f, 4.0f, 4.0f)});
    // The span grows from 2 to 10, but the tangents 3 and 4 are copied unscaled. The end values
    // hold, while the shape between the keys changes.
    EXPECT_EQ(KeysOf(Utils::RemapCurveToTime(curve, 10.0f, 20.0f)),
              (std::vector<std::vector<float>>{{10, 1, 3, 3}, {20, 5, 4, 4}}));
    EXPECT_EQ(KeysOf(Utils::RemapCurveToTime(curve, holms::FloatRange(0.0f, 1.0f))),
              (std::vector<std::vector<float>>{{0, 1, 3, 3}, {1, 5, 4, 4}}));
}

TEST(AnimationCurveUtils, IntegrationByTrapezoids)
{
    // Trapezoids are exact for a straight line whatever the step count.
    EXPECT_FLOAT_EQ(Utils::Integrate([](float x) { return x; }, 0.0f, 1.0f, 4), 0.5f);
    // With two steps the areas are 0.5 * (0 + 0.25) / 2 = 0.0625 and 0.5 * (0.25 + 1) / 2 =
    // 0.3125, together 0.375. The true area is 1/3, so this pins the method and not just a good
    // approximation.
    EXPECT_FLOAT_EQ(Utils::Integrate([](float x) { return x * x; }, 0.0f, 1.0f, 2), 0.375f);
    int calls = 0;
    Utils::Integrate(
        [&calls](float)
        {
            ++calls;
            return 1.0f;
        },
        0.0f, 1.0f, 5);
    // Five steps have six edges, and each inner edge is evaluated once and shared by its two
    // neighbours.
    EXPECT_EQ(calls, 6);
    EXPECT_FLOAT_EQ(Utils::IntegrateCurve(Utils::ONE(), 0.0f, 1.0f, 3), 1.0f);

    LogCapture log;
    // No steps would leave the step width undefined, so the call logs an error and returns 0.
    EXPECT_EQ(Utils::Integrate([](float x) { return x; }, 0.0f, 1.0f, 0), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Integrate: 0 steps, at least 1 is needed")) << log.Describe();
}

TEST(AnimationCurveUtils, InverseOfARisingCurve)
{
    // Three samples at 0, 0.5 and 1 have time and value swapped. The inner tangents follow the
    // slope of 1, and the outer ones stay 0.
    EXPECT_EQ(KeysOf(Utils::GetInverseOfPositiveCurve(Utils::Linear(), 3)),
              (std::vector<std::vector<float>>{{0, 0, 0, 1}, {0.5f, 0.5f, 1, 1}, {1, 1, 1, 0}}));

    // Rises to 1 at 0.5, then falls: only the rising samples are kept.
    const AnimationCurve peak = Keys({Keyframe(0.0f, 0.0f, 2.0f, 2.0f), Keyframe(0.5f, 1.0f, 2.0f, -2.0f),
                                      Keyframe(1.0f, 0.0f, -2.0f, -2.0f)});
    // The five samples are 0, 0.5, 1, 0.5 and 0. Once the value stops rising the samples are
    // dropped, because the inverse uses values as key times and those must increase.
    const AnimationCurve inverse = Utils::GetInverseOfPositiveCurve(peak, 5);
    EXPECT_EQ(TimesOf(inverse), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    // The inverse at 1 gives the time at which the peak reached 1, which is 0.5.
    EXPECT_FLOAT_EQ(inverse.GetKey(2).value, 0.5f);

    LogCapture log;
    // A single sample cannot span the curve, so the result has no keys and the error names the
    // count.
    EXPECT_EQ(Utils::GetInverseOfPositiveCurve(Utils::Linear(), 1).GetLength(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetInverseOfPositiveCurve: 1 samples, at least 2 are needed"))
        << log.Describe();
}

TEST(AnimationCurveUtils, TangentsFromModes)
{
    AnimationCurve curve = Keys({Keyframe(0.0f, 0.0f), Keyframe(1.0f, 2.0f), Keyframe(3.0f, 3.0f)});
    Keyframe middle = curve.GetKey(1);
    middle.leftTangentMode = TangentMode::Linear;
    middle.rightTangentMode = TangentMode::Linear;
    // The modes were set on a local copy of the key, so they take effect only when MoveKey writes
    // it back.
    curve.MoveKey(1, middle);
    Keyframe last = curve.GetKey(2);
    last.leftTangentMode = TangentMode::Smooth;
    curve.MoveKey(2, last);

    // The slope from the key to the given neighbour: (2 - 0) / (1 - 0) = 2 to the left and (3 - 2)
    // / (3 - 1) = 0.5 to the right.
    EXPECT_FLOAT_EQ(Utils::CalculateLinearTangent(curve, 1, 0), 2.0f);
    EXPECT_FLOAT_EQ(Utils::CalculateLinearTangent(curve, 1, 2), 0.5f);

    Utils::UpdateAllLinearTangents(curve);
    // Each side follows its own mode and neighbour, so a linear key may have a corner with
    // different tangents on its two sides.
    EXPECT_FLOAT_EQ(curve.GetKey(1).inTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.GetKey(1).outTangent, 0.5f);
    EXPECT_EQ(curve.GetKey(1).time, 1.0f);
    // The smooth key takes the slope to its one neighbour on both sides.
    EXPECT_FLOAT_EQ(curve.GetKey(2).inTangent, 0.5f);
    EXPECT_FLOAT_EQ(curve.GetKey(2).outTangent, 0.5f);
    // A free key stays as it was.
    EXPECT_EQ(curve.GetKey(0).outTangent, 0.0f);

    // Indexes past either end are accepted and must not add or remove keys.
    Utils::UpdateTangentsFromMode(curve, 5);
    Utils::UpdateTangentsFromMode(curve, -1);
    EXPECT_EQ(curve.GetLength(), 3);
}

TEST(AnimationCurveUtils, SmoothAllKeysEvensEveryKey)
{
    AnimationCurve curve = Keys({Keyframe(0.0f, 0.0f, 5.0f, -5.0f), Keyframe(1.0f, 1.0f, 7.0f, -7.0f),
                                 Keyframe(2.0f, 0.0f, 1.0f, 9.0f)});
    // The curve is changed in place and returned by reference, which lets calls be chained.
    AnimationCurve& same = Utils::SmoothAllKeys(curve);
    EXPECT_EQ(&same, &curve);
    for (const Keyframe& key : curve.GetKeys())
        EXPECT_EQ(key.inTangent, key.outTangent);
    // The slopes to the two neighbours are 1 and -1, and they balance out to 0 at the top.
    EXPECT_FLOAT_EQ(curve.GetKey(1).inTangent, 0.0f);
}

}  // namespace
