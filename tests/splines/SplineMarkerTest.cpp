/*
 * Pins down how strongly a marker acts on objects near it on its spline. The marker stands at
 * offset 10 of a 20-unit line, and its curve, widened by sweetSpotSize, gives a strength by
 * distance from which the range, the on state and the soft areas follow. A single probe object is
 * moved from place to place, and a second line serves for objects that are on another spline.
 */
#include "splines/SplineMarker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/splines/SplineTestWorld.h"

namespace holms
{
namespace
{
using engine::Spline;

class SplineMarkerTest : public test::SplineTestWorld
{
protected:
    void SetUp() override
    {
        SplineTestWorld::SetUp();
        line = MakeLine("Line", 20.0f);
        other = MakeLine("Other", 20.0f, engine::Vector3(0, 0, 4));
        marker = engine::GameObject::Create("Marker")->AddComponent<SplineMarker>();
        marker->SetSplinePosition(SplinePosition(line, 10.0f));
        probe = engine::GameObject::Create("Probe")->AddComponent<SplineObject>();
    }

    // Moves the one shared probe and returns it, so a pointer from an earlier call shows the
    // newest position. Without a spline it goes on the marker's line.
    SplineObject* At(float offset, Spline* spline = nullptr)
    {
        probe->SetSplinePosition(SplinePosition(spline ? spline : line, offset));
        return probe;
    }

    Spline* line = nullptr;
    Spline* other = nullptr;
    SplineMarker* marker = nullptr;
    SplineObject* probe = nullptr;
};

TEST_F(SplineMarkerTest, DefaultStrengthAroundTheMarker)
{
    // At size 1 the default curve reaches 0.7 to each side: 10 - 0.7 = 9.3 and 10 + 0.7 = 10.7.
    EXPECT_FLOAT_EQ(marker->GetRange().from, 9.3f);
    EXPECT_FLOAT_EQ(marker->GetRange().to, 10.7f);
    struct Case
    {
        float offset;
        float strength;
        bool on;
    };
    // Strength is full up to 0.5 from the marker, then drops steeply. On means full strength, not
    // just some: at 10.505 about 0.9 is left and the marker is already off.
    const Case cases[] = {{10.0f, 1.0f, true},    {9.5f, 1.0f, true},    {10.5f, 1.0f, true},
                          {10.505f, 0.9f, false}, {10.51f, 0.8f, false}, {10.7f, 0.0f, false},
                          {10.71f, 0.0f, false},  {9.3f, 0.0f, false},   {9.29f, 0.0f, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_NEAR(marker->GetStrengthAtOffset(c.offset), c.strength, 0.02f);
        EXPECT_NEAR(marker->GetStrengthOfObject(At(c.offset)), c.strength, 0.02f);
        EXPECT_EQ(marker->IsOnForObject(At(c.offset)), c.on);
        EXPECT_EQ(marker->IsOnAtPosition(c.offset), c.on);
    }
    // The end belongs to the range, so an object at 10.7 is in range although its strength there
    // is 0.
    EXPECT_TRUE(marker->IsInRange(At(10.7f)));
    EXPECT_FALSE(marker->IsInRange(At(10.71f)));
}

TEST_F(SplineMarkerTest, SweetSpotScalesTheRange)
{
    marker->sweetSpotSize = 2.0f;
    // Size 2 doubles the distances: the range reaches 2 x 0.7 = 1.4 and full strength 2 x 0.5 = 1,
    // so 11 is on and 11.05 is off.
    EXPECT_FLOAT_EQ(marker->GetRange().from, 8.6f);
    EXPECT_FLOAT_EQ(marker->GetRange().to, 11.4f);
    EXPECT_TRUE(marker->IsOnAtPosition(9.0f));
    EXPECT_TRUE(marker->IsOnAtPosition(11.0f));
    EXPECT_FALSE(marker->IsOnAtPosition(11.05f));
    EXPECT_EQ(marker->StartSplinePosition(), SplinePosition(line, 8.6f));
    EXPECT_EQ(marker->EndSplinePosition(), SplinePosition(line, 11.4f));
    EXPECT_EQ(marker->FromPosition(), marker->StartSplinePosition());
    EXPECT_EQ(marker->ToPosition(), marker->EndSplinePosition());
}

TEST_F(SplineMarkerTest, AnotherSplineGetsNothing)
{
    // The offset equals the marker's own, so only the spline can make the difference. A null
    // object is treated the same way.
    SplineObject* elsewhere = At(10.0f, other);
    EXPECT_FALSE(marker->IsInRange(elsewhere));
    EXPECT_EQ(marker->GetStrengthOfObject(elsewhere), 0.0f);
    EXPECT_EQ(marker->GetSpatialStrength(elsewhere), 0.0f);
    EXPECT_EQ(marker->GetPercentageThroughSweetSpot(elsewhere), 0.0f);
    EXPECT_EQ(marker->GetStrengthOfObject(nullptr), 0.0f);
    EXPECT_EQ(marker->GetSpatialStrength(nullptr), 0.0f);
    EXPECT_FALSE(marker->IsInRange(static_cast<const SplineObject*>(nullptr)));
    EXPECT_EQ(marker->GetSpatialStrength(At(10.2f)), 1.0f);
}

TEST_F(SplineMarkerTest, PercentageThroughTheSweetSpot)
{
    // At size 1 progress runs from the marker to one unit past it and is held at 0 before and 1
    // beyond. It is not tied to the range, which ends at 10.7: an object at 10.75 still reads
    // 0.75.
    EXPECT_EQ(marker->GetPercentageThroughSweetSpot(9.8f), 0.0f);
    EXPECT_EQ(marker->GetPercentageThroughSweetSpot(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(marker->GetPercentageThroughSweetSpot(10.25f), 0.25f);
    EXPECT_EQ(marker->GetPercentageThroughSweetSpot(11.0f), 1.0f);
    EXPECT_EQ(marker->GetPercentageThroughSweetSpot(15.0f), 1.0f);
    EXPECT_FLOAT_EQ(marker->GetPercentageThroughSweetSpot(SplinePosition(line, 10.5f)), 0.5f);
    EXPECT_FLOAT_EQ(marker->GetPercentageThroughSweetSpot(At(10.75f)), 0.75f);
}

TEST_F(SplineMarkerTest, ASweetSpotOfNoSizeGivesNothing)
{
    // Both sizes give 0 even at the marker itself, where strength is otherwise full.
    for (const float size : {0.0f, -1.0f})
    {
        SCOPED_TRACE(size);
        marker->sweetSpotSize = size;
        EXPECT_EQ(marker->GetStrengthAtOffset(10.0f), 0.0f);
        EXPECT_EQ(marker->GetPercentageThroughSweetSpot(10.5f), 0.0f);
        EXPECT_FALSE(marker->IsOnForObject(At(10.0f)));
    }
}

TEST_F(SplineMarkerTest, ACurveWithoutKeysMarksOnlyItsOffset)
{
    // Without keys the range shrinks to the marker's offset, and the strength is 0 even there.
    marker->curve = engine::AnimationCurve();
    EXPECT_EQ(marker->GetRange().from, 10.0f);
    EXPECT_EQ(marker->GetRange().to, 10.0f);
    EXPECT_EQ(marker->GetStrengthAtOffset(10.0f), 0.0f);
    EXPECT_EQ(marker->GetStrengthAtOffset(10.1f), 0.0f);
}

TEST_F(SplineMarkerTest, SoftAreasLeadIntoAndOutOfFullStrength)
{
    marker->sweetSpotSize = 2.0f;
    // The outer ends are the range's exact ends, 8.6 and 11.4. The inner ends only come close to 9
    // and 11, where full strength begins and ends, so they are compared loosely.
    const FloatRange opening = marker->OpeningSoftArea(100);
    const FloatRange closing = marker->ClosingSoftArea(100);
    EXPECT_FLOAT_EQ(opening.from, 8.6f);
    EXPECT_NEAR(opening.to, 9.0f, 0.05f);
    EXPECT_NEAR(closing.from, 11.0f, 0.05f);
    EXPECT_FLOAT_EQ(closing.to, 11.4f);
    EXPECT_LT(opening.to, closing.from);
}

}  // namespace
}  // namespace holms
