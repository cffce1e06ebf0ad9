/*
 * Exercises stretches of a spline kept in two forms, as params and as offsets in world units, and
 * the volumes that collect such stretches. The spline's length links the two forms, so a stretch
 * can be written in one and read in the other. The fixture's two lines have equal length, which
 * leaves the spline itself as the difference when ranges on both are compared. A small test of
 * rotation data closes the set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "splines/RotationData.h"
#include "splines/SplineOffsetRange.h"
#include "splines/SplineParamRange.h"
#include "splines/SplinePosition.h"
#include "splines/SplineVolume.h"
#include "tests/splines/SplineTestWorld.h"
#include "tests/support/LogCapture.h"

namespace holms
{
namespace
{
using engine::LogLevel;
using engine::Spline;
using engine::Vector3;
using engine::test::LogCapture;

class SplineRangeTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        // The base goes first, since the lines are objects in the engine world it sets up.
        SplineTestWorld::SetUp();
        s = MakeLine("S", 20.0f);
        t = MakeLine("T", 20.0f, Vector3(0, 0, 5));
    }

    Spline* s = nullptr;
    Spline* t = nullptr;
};

TEST_F(SplineRangeTest, ParamRangeConvertsAndClampsOffsets)
{
    // On a length of 20, 0.25 gives 5 and 0.5 gives 10.
    SplineParamRange range(s, 0.25f, 0.5f);
    EXPECT_EQ(range.offsetRange().from, 5.0f);
    EXPECT_EQ(range.offsetRange().to, 10.0f);
    EXPECT_EQ(range.FromPos(), Vector3(5, 0, 0));
    EXPECT_EQ(range.ToPos(), Vector3(10, 0, 0));

    // -5 / 20 is -0.25 and 50 / 20 is 2.5, so the stored params are clamped to 0 and 1.
    range.SetOffsetRange(FloatRange(-5.0f, 50.0f));
    EXPECT_EQ(range.paramRange().from, 0.0f);
    EXPECT_EQ(range.paramRange().to, 1.0f);

    // Not reordered: an inverted stretch stays inverted.
    range.SetOffsetRange(FloatRange(15.0f, 5.0f));
    EXPECT_FLOAT_EQ(range.paramRange().from, 0.75f);
    EXPECT_FLOAT_EQ(range.paramRange().to, 0.25f);
}

TEST_F(SplineRangeTest, OffsetRangeConvertsParamsUnclamped)
{
    SplineOffsetRange range(s, FloatRange(5.0f, 10.0f));
    EXPECT_FLOAT_EQ(range.paramRange().from, 0.25f);
    EXPECT_FLOAT_EQ(range.paramRange().to, 0.5f);
    EXPECT_EQ(range.FromPos(), Vector3(5, 0, 0));
    EXPECT_EQ(range.ToPos(), Vector3(10, 0, 0));

    // No clamping in this direction: -0.5 * 20 is -10 and 1.5 * 20 is 30, both off the spline.
    range.SetParamRange(FloatRange(-0.5f, 1.5f));
    EXPECT_EQ(range.offsetRange().from, -10.0f);
    EXPECT_EQ(range.offsetRange().to, 30.0f);
}

TEST_F(SplineRangeTest, OffsetRangeRefusesParamsWithoutASpline)
{
    SplineOffsetRange range(nullptr, 1.0f, 2.0f);
    LogCapture log;
    // The call is refused with a warning and the offsets 1 and 2 survive; reading params still
    // works and gives 0. The param range further down instead takes the write and ends with params
    // of 0.
    range.SetParamRange(FloatRange(0.0f, 1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Cannot set SplineOffsetRange via param values without a valid spline"))
        << log.Describe();
    EXPECT_EQ(range.offsetRange().from, 1.0f);
    EXPECT_EQ(range.offsetRange().to, 2.0f);
    EXPECT_EQ(range.paramRange().from, 0.0f);
    EXPECT_EQ(range.paramRange().to, 0.0f);

    // A param range without a spline converts with a factor of 0 as well.
    SplineParamRange params(nullptr, 0.5f, 1.0f);
    EXPECT_EQ(params.offsetRange().to, 0.0f);
    params.SetOffsetRange(FloatRange(3.0f, 4.0f));
    EXPECT_EQ(params.paramRange().from, 0.0f);
    EXPECT_EQ(params.paramRange().to, 0.0f);
}

TEST_F(SplineRangeTest, ContainsOnlyItsOwnSplineEndsIncluded)
{
    const SplineParamRange params(s, 0.25f, 0.5f);
    const SplineOffsetRange offsets(s, 5.0f, 10.0f);
    struct Case
    {
        Spline* spline;
        float offset;
        bool inside;
    };
    const Case cases[] = {{s, 5.0f, true},  {s, 7.0f, true},   {s, 10.0f, true},
                          {s, 4.9f, false}, {s, 10.1f, false}, {t, 7.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.spline->GetName() << " " << c.offset);
        EXPECT_EQ(params.Contains(SplinePosition(c.spline, c.offset)), c.inside);
        EXPECT_EQ(offsets.Contains(SplinePosition(c.spline, c.offset)), c.inside);
    }
    // An inverted range does not contain what lies between its ends: 7 is not at or above the
    // start of 10.
    EXPECT_FALSE(SplineOffsetRange(s, 10.0f, 5.0f).Contains(SplinePosition(s, 7.0f)));
}

TEST_F(SplineRangeTest, ParamAndOffsetRangesOverOneStretchAreEqual)
{
    const SplineParamRange params(s, 0.25f, 0.5f);
    const SplineOffsetRange offsets(s, 5.0f, 10.0f);
    EXPECT_TRUE(params == offsets);
    EXPECT_TRUE(offsets == params);
    // Ranges that compare equal must also hash equal, so both forms have to be hashed from the
    // same values.
    EXPECT_EQ(params.GetHashCode(), offsets.GetHashCode());

    EXPECT_FALSE(params == SplineParamRange(t, 0.25f, 0.5f));
    EXPECT_FALSE(params == SplineOffsetRange(s, 5.0f, 11.0f));
    EXPECT_NE(params.GetHashCode(), SplineParamRange(t, 0.25f, 0.5f).GetHashCode());
    // Without a spline the spline part of the hash is 0.
    EXPECT_EQ(SplineParamRange(nullptr, 0.25f, 0.5f).GetHashCode(),
              static_cast<int32_t>(31u * static_cast<uint32_t>(FloatRange(0.25f, 0.5f).GetHashCode())));
}

TEST_F(SplineRangeTest, SettingTheSplineKeepsTheParams)
{
    SplineParamRange range(s, 0.25f, 0.5f);
    range.SetSpline(t);
    EXPECT_EQ(range.spline(), t);
    range.SetParamRange(FloatRange(0.1f, 0.2f));
    // Converted with the length of T: 0.2 * 20 = 4.
    EXPECT_FLOAT_EQ(range.offsetRange().to, 4.0f);
}

TEST_F(SplineRangeTest, VolumeContainsWhatAnyAreaContains)
{
    // In offsets the areas are 0 to 5 on S and 10 to 20 on T. So 15 is outside on S but inside on
    // T, and 5 on S is an included end.
    const SplineVolume volume({SplineParamRange(s, 0.0f, 0.25f), SplineParamRange(t, 0.5f, 1.0f)});
    EXPECT_TRUE(volume.IsInsideVolume(SplinePosition(s, 5.0f)));
    EXPECT_FALSE(volume.IsInsideVolume(SplinePosition(s, 15.0f)));
    EXPECT_TRUE(volume.IsInsideVolume(SplinePosition(t, 15.0f)));
    EXPECT_FALSE(volume.IsInsideVolume(SplinePosition(nullptr, 0.0f)));
    EXPECT_EQ(volume.areas().size(), 2u);

    EXPECT_FALSE(SplineVolume::undefined.HasAreas());
    EXPECT_TRUE(SplineVolume::undefined.areas().empty());
    EXPECT_FALSE(SplineVolume::undefined.IsInsideVolume(SplinePosition(s, 5.0f)));
}

TEST_F(SplineRangeTest, VolumesCompareTheirAreasInAnyOrder)
{
    const SplineParamRange a(s, 0.0f, 0.25f);
    const SplineParamRange b(t, 0.5f, 1.0f);
    EXPECT_TRUE(SplineVolume({a, b}) == SplineVolume({b, a}));
    EXPECT_FALSE(SplineVolume({a, b}) == SplineVolume({a}));
    EXPECT_FALSE(SplineVolume({a}) == SplineVolume::undefined);
    EXPECT_TRUE(SplineVolume::undefined == SplineVolume());
    EXPECT_TRUE(SplineVolume(std::vector<SplineParamRange>{}) ==
                SplineVolume(std::vector<SplineParamRange>{}));

    // Ends 0.005 world units apart are similar, 0.02 apart are not (the spline is 20 long).
    const SplineParamRange nearA(s, 0.005f / 20.0f, 0.25f + 0.005f / 20.0f);
    const SplineParamRange farA(s, 0.02f / 20.0f, 0.25f);
    // Similarity is judged in world units at both ends and needs the same spline. farA fails
    // through its start alone, as its end equals that of a.
    EXPECT_TRUE(SplineVolume::IsSimilar(a, nearA));
    EXPECT_FALSE(SplineVolume::IsSimilar(a, farA));
    EXPECT_FALSE(SplineVolume::IsSimilar(a, SplineParamRange(t, 0.0f, 0.25f)));
    // Volume equality matches areas by similarity, not by exact values, so nearA can stand in for
    // a.
    EXPECT_TRUE(SplineVolume({b, nearA}) == SplineVolume({a, b}));

    EXPECT_EQ(SplineVolume({a, b}).GetHashCode(), SplineVolume({a, b}).GetHashCode());
    // The hash takes the areas in order, so swapping them changes it.
    EXPECT_NE(SplineVolume({a, b}).GetHashCode(), SplineVolume({b, a}).GetHashCode());
    EXPECT_EQ(SplineVolume::undefined.GetHashCode(), 0);
}

TEST(RotationData, TextNamesTheTypeAndValue)
{
    const RotationData data(RotationData::Type::RelativeToNodeIN, 45.5f);
    EXPECT_EQ(data.type(), RotationData::Type::RelativeToNodeIN);
    EXPECT_EQ(data.value(), 45.5f);
    EXPECT_EQ(data.ToString(), "[RelativeToNodeIN:45.5]");
    EXPECT_EQ(RotationData().ToString(), "[RelativeToSpline:0]");
    // A value without a named type prints as its number.
    EXPECT_EQ(RotationData(static_cast<RotationData::Type>(9), 1.0f).ToString(), "[9:1]");
    // Pins the number behind the enumerator, so a shift caused by adding or reordering entries
    // shows up here.
    EXPECT_EQ(static_cast<int>(RotationData::Type::Absolute), 4);
}

}  // namespace
}  // namespace holms
