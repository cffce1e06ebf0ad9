/*
 * Exercises a period, the movement of an object along a spline between an initial and a final
 * moment, by asking for results that can be worked out by hand. Most tests build a period from two
 * times, offsets and speeds, then compare the position, rotation, animation phase or stage time it
 * returns within a float tolerance. With no root-motion curve the movement follows constant
 * acceleration; a curve set on the period replaces that. The way back, from offset to time, is
 * checked against the way forward, and the edge cases are periods without duration, distance or
 * end.
 */
#include "stagetime/objects/StageTimePeriod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/spline/SplineNode.h"
#include "tests/stagetime/objects/PeriodTestSupport.h"
#include "tests/support/EngineTest.h"

namespace holms
{
namespace
{
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using test::MakePeriod;
using test::MakeStraightSpline;

// Holds one spline for a test and hands out periods by value, so a test may change its copy
// without altering what the next call returns.
class StageTimePeriodTest : public EngineTest
{
protected:
    void SetUp() override
    {
        // Runs before the spline is created, so that the engine side of the fixture is ready for
        // it.
        EngineTest::SetUp();
        spline = MakeStraightSpline("Path", 20.0f);
    }

    /// The worked example: offset 0 to 10 at speed 2, from time 5.
    StageTimePeriod SteadyPeriod() const { return MakePeriod(spline, 5.0f, 0.0f, 2.0f, 10.0f, 10.0f, 2.0f); }
    /// From speed 0 to 4 over 10 units, from time 0 (duration 5).
    StageTimePeriod AcceleratingPeriod() const
    {
        // The final time has to fit the speeds: the mean is (0 + 4) / 2 = 2, so 10 units take 5
        // seconds.
        return MakePeriod(spline, 0.0f, 0.0f, 0.0f, 5.0f, 10.0f, 4.0f);
    }

    // The curves map the time ratio, 0 to 1, to the distance ratio. A key of two numbers gives
    // time and value; one of four adds the slopes on either side of the key.
    static std::shared_ptr<const engine::AnimationCurve> Curve(std::vector<engine::Keyframe> keys)
    {
        return std::make_shared<const engine::AnimationCurve>(std::move(keys));
    }

    // Null until SetUp has run, so the period helpers must not be called earlier. The fixture
    // keeps a plain pointer and never deletes the spline.
    engine::Spline* spline = nullptr;
};

// Reduces two rotations to one number, so that a test needs a single tolerance instead of one for
// each component.
float AngleBetween(const Quaternion& a, const Quaternion& b)
{
    return engine::Angle(a, b);
}

// Time 7.5 is 2.5 seconds into 5, ratio 0.5, hence offset 5. The two durations agree because the
// numbers fit together: 10 units at a mean speed of 2 take the 5 seconds between the two moments.
TEST_F(StageTimePeriodTest, SteadyPeriodPlacesTheObjectByTime)
{
    const StageTimePeriod period = SteadyPeriod();
    EXPECT_FLOAT_EQ(period.CalculateDuration(), 5.0f);
    EXPECT_FLOAT_EQ(period.duration(), 5.0f);
    EXPECT_FLOAT_EQ(period.distance(), 10.0f);
    EXPECT_FLOAT_EQ(period.acceleration(), 0.0f);

    struct Case
    {
        float time;
        float offset;
    };
    // Before the start it stands at the initial offset, after the end at the final one.
    const Case cases[] = {{7.5f, 5.0f}, {5.0f, 0.0f}, {10.0f, 10.0f}, {20.0f, 10.0f}, {1.0f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        const SplinePosition position = period.InterpolatePosition(c.time);
        EXPECT_EQ(position.spline(), spline);
        EXPECT_FLOAT_EQ(position.offset(), c.offset);
    }
}

TEST_F(StageTimePeriodTest, AcceleratingPeriodCoversAQuarterOfItsDistanceInHalfItsTime)
{
    const StageTimePeriod period = AcceleratingPeriod();
    EXPECT_FLOAT_EQ(period.CalculateDuration(), 5.0f);
    EXPECT_FLOAT_EQ(period.acceleration(), 0.8f);
    EXPECT_FLOAT_EQ(period.ConvertRatioToDistanceMoved(0.5f), 2.5f);
    EXPECT_FLOAT_EQ(period.InterpolatePosition(2.5f).offset(), 2.5f);
    // Beyond its end the period goes on at its mean speed, but the position stays inside it.
    EXPECT_FLOAT_EQ(period.ConvertRatioToDistanceMoved(2.0f), 20.0f);
    // Time 10 is ratio 2, which as a bare distance gives the 20 above; the position is limited to
    // the final offset.
    EXPECT_FLOAT_EQ(period.InterpolatePosition(10.0f).offset(), 10.0f);
}

TEST_F(StageTimePeriodTest, NegativeStageTimeCountsAsZeroWithoutARootMotionCurve)
{
    StageTimePeriod period = MakePeriod(spline, -2.0f, 0.0f, 2.0f, 3.0f, 10.0f, 2.0f);
    // Time -1 is read as 0, which is 2 seconds after the start at -2, so the offset is 2 * 2 = 4.
    // Taken as it is, the time would give 2.
    EXPECT_FLOAT_EQ(period.InterpolatePosition(-1.0f).offset(), 4.0f);

    // The root-motion path takes the time as it is.
    period.SetRootMotionOverride(Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}));
    // Slope 1 at both keys makes the curve a straight line, so only the handling of the time
    // differs from the check above: -1 is 1 second into 5, ratio 0.2, offset 2.
    EXPECT_NEAR(period.InterpolatePosition(-1.0f).offset(), 2.0f, 1e-5f);
}

// At ratio 0.5 the curve stands at 1.2, which puts the object at 1.2 * 10 = 12, beyond the final
// offset 10. Clamping would flatten a movement that swings past its goal and comes back.
TEST_F(StageTimePeriodTest, RootMotionCurveThatOvershootsIsNotClamped)
{
    StageTimePeriod period = SteadyPeriod();
    period.SetRootMotionOverride(Curve({{0.0f, 0.0f}, {0.5f, 1.2f}, {1.0f, 1.0f}}));
    EXPECT_FLOAT_EQ(period.InterpolatePosition(7.5f).offset(), 12.0f);
    EXPECT_FLOAT_EQ(period.ConvertRatioToDistanceMoved(0.5f), 12.0f);
}

// Both moments are at time 3, so a time ratio or an acceleration found by plain division would
// divide by 0. A NaN from there would spread into every value computed from the position or the
// rotation.
TEST_F(StageTimePeriodTest, PeriodOfNoDurationNeverGivesNaN)
{
    // A jump of offset in no time (a final offset set behind the start, say).
    const StageTimePeriod period = MakePeriod(spline, 3.0f, 4.0f, 2.0f, 3.0f, 6.0f, 1.0f);
    EXPECT_FLOAT_EQ(period.acceleration(), 0.0f);
    // One time before, one at and one after the single instant the period covers.
    for (float time : {2.0f, 3.0f, 4.0f})
    {
        SCOPED_TRACE(time);
        EXPECT_TRUE(std::isfinite(period.InterpolatePosition(time).offset()));
        const Quaternion rotation = period.InterpolateOrientation(time);
        EXPECT_TRUE(std::isfinite(rotation.w));
    }
}

// The offset range is half-open, so offset 10, shared by this period and one that starts where it
// ends, is not claimed by both. The time range is closed at both ends: 10 is inside, 10.01 is not.
TEST_F(StageTimePeriodTest, ContainsExcludesTheFinalOffsetAndNeedsTheSameSpline)
{
    engine::Spline* other = MakeStraightSpline("Other", 20.0f);
    const StageTimePeriod period = SteadyPeriod();
    struct Case
    {
        engine::Spline* spline;
        float offset;
        bool contained;
    };
    const Case cases[] = {
        {spline, 0.0f, true},   {spline, 9.999f, true}, {spline, 10.0f, false},
        {spline, -0.1f, false}, {other, 5.0f, false},   {nullptr, 5.0f, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(period.Contains(c.spline, c.offset), c.contained);
        // The overload that takes a position has to agree with the one above, also when the
        // position has no spline.
        EXPECT_EQ(period.Contains(SplinePosition(c.spline, c.offset)), c.contained);
    }
    EXPECT_TRUE(period.ContainsTime(5.0f));
    EXPECT_TRUE(period.ContainsTime(10.0f));
    EXPECT_FALSE(period.ContainsTime(10.01f));
}

// The final moment of the old period becomes the initial moment of the new one, while the
// direction and both curves stay behind with the old period.
TEST_F(StageTimePeriodTest, InitNextPeriodStartsWhereThisOneEnds)
{
    StageTimePeriod period = SteadyPeriod();
    // These values differ from the defaults, so a field that is lost or wrongly carried over shows
    // up below.
    period.final.rotation = RotationData(RotationData::Type::Absolute, 45.0f);
    period.final.animationIdentifier = 77;
    period.final.animationMovementLoopTime = 0.7f;
    period.final.movementSpeedIndex = 2;
    period.SetRootMotionOverride(Curve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
    period.animationBlendCurve = Curve({{0.0f, 0.0f}, {1.0f, 1.0f}});

    const StageTimePeriod next = period.InitNextPeriod();
    EXPECT_EQ(next.spline, spline);
    EXPECT_FALSE(next.direction);
    EXPECT_FALSE(next.rootMotionOverride());
    EXPECT_FALSE(next.animationBlendCurve);

    EXPECT_FLOAT_EQ(next.initial.offset, 10.0f);
    EXPECT_FLOAT_EQ(next.initial.time, 10.0f);
    EXPECT_EQ(next.initial.animationIdentifier, 77);
    EXPECT_FLOAT_EQ(next.initial.animationMovementLoopTime, 0.7f);

    // The final moment repeats the offset, speed and time of the initial one, so the new period
    // has no length until its final moment is moved.
    EXPECT_FLOAT_EQ(next.final.offset, 10.0f);
    EXPECT_FLOAT_EQ(next.final.speed, 2.0f);
    EXPECT_FLOAT_EQ(next.final.time, 10.0f);
    EXPECT_EQ(next.final.movementSpeedIndex, 2);
    EXPECT_EQ(next.final.rotation.type(), RotationData::Type::Absolute);
    EXPECT_FLOAT_EQ(next.final.rotation.value(), 45.0f);
    // The animation goes into the initial moment only. The final moment gets identifier 0 and
    // phase -1 instead of 77 and 0.7, although it does take over the rotation and the speed index.
    EXPECT_EQ(next.final.animationIdentifier, 0);
    EXPECT_FLOAT_EQ(next.final.animationMovementLoopTime, -1.0f);
}

// The mean speed is (2 + 4) / 2 = 3. Moving the final offset to 8 leaves 8 - 2 = 6 units, which
// take 2 seconds, so the period ends at 1 + 2 = 3.
TEST_F(StageTimePeriodTest, WithFinalOffsetMovesTheFinalTimeByTheMeanSpeed)
{
    const StageTimePeriod period = MakePeriod(spline, 1.0f, 2.0f, 2.0f, 1.0f, 2.0f, 4.0f);
    const StageTimePeriod longer = period.WithFinalOffset(8.0f);
    EXPECT_FLOAT_EQ(longer.final.offset, 8.0f);
    EXPECT_FLOAT_EQ(longer.final.time, 3.0f);

    // An offset behind the start at 2 does not turn time back: the final time stays at the initial
    // 1 instead of falling to 1 - 1/3. The result is a jump without duration.
    const StageTimePeriod behind = period.WithFinalOffset(1.0f);
    EXPECT_FLOAT_EQ(behind.final.offset, 1.0f);
    EXPECT_FLOAT_EQ(behind.final.time, 1.0f);
}

TEST_F(StageTimePeriodTest, PointPeriodAndNewMoment)
{
    // Both moments are alike, so the point lasts no time and still counts as valid, unlike the
    // default-made period below.
    const StageTimePeriod point(4.0f, SplinePosition(spline, 3.0f), 1.5f, 2);
    EXPECT_TRUE(point.IsValid());
    EXPECT_FALSE(point.IsNullOrDefault());
    EXPECT_FALSE(point.direction);
    for (const StageTimePeriod::Moment& moment : {point.initial, point.final})
    {
        EXPECT_FLOAT_EQ(moment.offset, 3.0f);
        EXPECT_FLOAT_EQ(moment.speed, 1.5f);
        EXPECT_FLOAT_EQ(moment.time, 4.0f);
        EXPECT_EQ(moment.movementSpeedIndex, 2);
        EXPECT_EQ(moment.animationIdentifier, 0);
        EXPECT_FLOAT_EQ(moment.animationMovementLoopTime, 0.0f);
    }
    EXPECT_FLOAT_EQ(point.CalculateDuration(), 0.0f);

    const StageTimePeriod empty;
    EXPECT_TRUE(empty.IsNullOrDefault());
    EXPECT_FALSE(empty.IsValid());

    // A new moment holds -1 in offset, speed, time and speed index, which keeps it apart from a
    // real moment at offset 0 and time 0. The animation identifier starts at 0 instead.
    const StageTimePeriod::Moment fresh = StageTimePeriod::Moment::CreateNew();
    EXPECT_FLOAT_EQ(fresh.offset, -1.0f);
    EXPECT_FLOAT_EQ(fresh.speed, -1.0f);
    EXPECT_FLOAT_EQ(fresh.time, -1.0f);
    EXPECT_EQ(fresh.movementSpeedIndex, -1);
    EXPECT_EQ(fresh.rotation.type(), RotationData::Type::RelativeToSpline);
    EXPECT_EQ(fresh.animationIdentifier, 0);
}

// The text is compared character by character, down to the last O, which has no colon. Whole
// numbers appear without a decimal point.
TEST_F(StageTimePeriodTest, TextForm)
{
    EXPECT_EQ(SteadyPeriod().ToString(), "Period fromT:5 O:0 to-> T:10 O 10");
    EXPECT_EQ(StageTimePeriod().ToString(), "Period fromT:0 O:0 to-> T:0 O 0");
}

// The initial phase counts loops forwards from the initial moment, the final phase counts them
// backwards from the final one. Both use the same number of loops, taken from distance or from
// time depending on the clip.
TEST_F(StageTimePeriodTest, LoopPhasesOfMovementAnimations)
{
    // Distance 10 over 5 seconds at constant speed.
    StageTimePeriod period = MakePeriod(spline, 0.0f, 0.0f, 2.0f, 5.0f, 10.0f, 2.0f);
    period.initial.animationMovementLoopTime = 0.25f;
    period.final.animationMovementLoopTime = 0.1f;

    CharacterData::AnimationData byDistance;
    // One loop covers 10 units here, so ratio 0.7 is 7 units or 0.7 loops, and 0.25 + 0.7 = 0.95.
    // The clip played by time loops once in 5 seconds, and 3.5 seconds are again 0.7 loops.
    byDistance.movementDistance = 10.0f;
    byDistance.clipLength = 1.0f;
    CharacterData::AnimationData byTime;
    byTime.clipLength = 5.0f;
    // A root-motion clip plays by time even with a movement distance.
    CharacterData::AnimationData rootMotion = byTime;
    // Played by distance this clip would make 7 / 3 loops and end at another phase, so the case
    // tells the two ways apart.
    rootMotion.movementDistance = 3.0f;
    rootMotion.useRootMotionCurve = true;

    struct Case
    {
        const char* name;
        const CharacterData::AnimationData* animation;
        float ratio;
        float initialPhase;
        float finalPhase;
    };
    // 0.3 loops remain at ratio 0.7 in every case: 0.1 - 0.3 wraps to 0.8.
    const Case cases[] = {
        {"distance", &byDistance, 0.7f, 0.95f, 0.8f},
        {"time", &byTime, 0.7f, 0.95f, 0.8f},
        {"root motion", &rootMotion, 0.7f, 0.95f, 0.8f},
        {"distance at end", &byDistance, 1.0f, 0.25f, 0.1f},
    };
    // At ratio 1 a whole loop has been played, so 0.25 + 1 wraps to 0.25, and no loops remain to
    // be taken from the final phase 0.1.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(period.GetInitialAnimationMovementLoopTime(*c.animation, c.ratio), c.initialPhase, 1e-5f);
        EXPECT_NEAR(period.GetFinalAnimationMovementLoopTime(*c.animation, c.ratio), c.finalPhase, 1e-5f);
    }

    // The initial phase keeps its sign; the final one is always wrapped into 0..1.
    period.initial.animationMovementLoopTime = -0.25f;
    EXPECT_NEAR(period.GetInitialAnimationMovementLoopTime(byDistance, 0.0f), -0.25f, 1e-6f);
    period.final.animationMovementLoopTime = -1.5f;
    // Two whole loops are added to bring -1.5 into the range.
    EXPECT_NEAR(period.GetFinalAnimationMovementLoopTime(byDistance, 1.0f), 0.5f, 1e-6f);

    // A clip with neither distance nor length (a missing table entry) keeps the moment's phase.
    const CharacterData::AnimationData none;
    period.initial.animationMovementLoopTime = 0.4f;
    EXPECT_FLOAT_EQ(period.GetInitialAnimationMovementLoopTime(none, 0.5f), 0.4f);
    // The final moment still holds -1.5 from above. No loops are subtracted, but the wrapping
    // still applies and gives 0.5.
    EXPECT_FLOAT_EQ(period.GetFinalAnimationMovementLoopTime(none, 0.5f), 0.5f);
}

// Absolute rotations keep the direction of the spline out of the result. Half the time gives half
// the turn, 45 degrees at 7.5, and times outside the period hold the rotation of the nearer end.
TEST_F(StageTimePeriodTest, OrientationBlendsFromTheInitialToTheFinalRotation)
{
    StageTimePeriod period = SteadyPeriod();
    period.initial.rotation = RotationData(RotationData::Type::Absolute, 0.0f);
    period.final.rotation = RotationData(RotationData::Type::Absolute, 90.0f);
    const Vector3 up(0.0f, 1.0f, 0.0f);

    struct Case
    {
        float time;
        float degrees;
    };
    const Case cases[] = {{5.0f, 0.0f}, {7.5f, 45.0f}, {10.0f, 90.0f}, {30.0f, 90.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(
            AngleBetween(period.InterpolateOrientation(c.time), engine::QuaternionAngleAxis(c.degrees, up)),
            0.0f, 0.05f);
    }

    // The root-motion curve also shapes the blend.
    period.SetRootMotionOverride(Curve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}}));
    // The curve already reaches 1 at half the time, so the turn is complete at 7.5, where the
    // plain blend gave 45 degrees.
    EXPECT_NEAR(AngleBetween(period.InterpolateOrientation(7.5f), engine::QuaternionAngleAxis(90.0f, up)),
                0.0f, 0.05f);

    // Too short to blend: the initial rotation at the initial offset.
    StageTimePeriod instant = SteadyPeriod();
    // The duration is about 0.00005 seconds. Time 20 lies far behind the end, and still the
    // initial 30 degrees come back, not the final 90.
    instant.final.time = instant.initial.time + 0.00005f;
    instant.initial.rotation = RotationData(RotationData::Type::Absolute, 30.0f);
    instant.final.rotation = RotationData(RotationData::Type::Absolute, 90.0f);
    EXPECT_NEAR(AngleBetween(instant.InterpolateOrientation(20.0f), engine::QuaternionAngleAxis(30.0f, up)),
                0.0f, 0.05f);
}

TEST_F(StageTimePeriodTest, MomentRotationByType)
{
    // A spline along +X with a node at offset 10 turned 30 degrees about up.
    engine::Spline* path = engine::GameObject::Create("Turning")->AddComponent<engine::Spline>();
    path->interpolationMode = engine::SplineInterpolationMode::Linear;
    path->CreateNode("A", Vector3(0, 0, 0));
    engine::SplineNode* middle = path->CreateNode("B", Vector3(10, 0, 0));
    path->CreateNode("C", Vector3(20, 0, 0));
    const Vector3 up(0.0f, 1.0f, 0.0f);
    const Quaternion nodeRotation = engine::QuaternionAngleAxis(30.0f, up);
    // Unturned, the node would have the identity as its rotation, and the node case could not be
    // told from the absolute one.
    middle->GetTransform()->SetRotation(nodeRotation);

    // This is 0.05 past the node at 10, close enough to count as being at it; the 0.11 used at the
    // end of the test is too far.
    const SplinePosition nearNode(path, 10.05f);
    const Quaternion alongSpline = nearNode.GetOrientation();

    StageTimePeriod::Moment moment;
    moment.offset = 10.05f;
    struct Case
    {
        const char* name;
        RotationData::Type type;
        Quaternion expected;
    };
    // The IN and OUT types read the spline 0.1 before and after the node itself, at 9.9 and 10.1,
    // not around the object's own 10.05. A type value outside the enum is treated like the spline
    // type.
    const Case cases[] = {
        {"spline", RotationData::Type::RelativeToSpline, alongSpline},
        {"node", RotationData::Type::RelativeToNode, nodeRotation},
        {"node in", RotationData::Type::RelativeToNodeIN, SplinePosition(path, 9.9f).GetOrientation()},
        {"node out", RotationData::Type::RelativeToNodeOUT, SplinePosition(path, 10.1f).GetOrientation()},
        {"absolute", RotationData::Type::Absolute, engine::QuaternionIdentity()},
        {"unknown", static_cast<RotationData::Type>(9), alongSpline},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(AngleBetween(moment.GetRotation(nearNode, c.type), c.expected), 0.0f, 0.05f);
        // The extra turn applies after the base rotation.
        moment.rotation = RotationData(c.type, 90.0f);
        EXPECT_NEAR(
            AngleBetween(moment.GetRotation(nearNode), c.expected * engine::QuaternionAngleAxis(90.0f, up)),
            0.0f, 0.05f);
        // Puts the default back, so that the 90 degrees do not carry over into the next case or
        // the checks after the loop.
        moment.rotation = RotationData();
    }

    // Away from every node the node types fall back to the spline's orientation.
    moment.offset = 14.0f;
    EXPECT_NEAR(
        AngleBetween(moment.GetRotation(SplinePosition(path, 14.0f), RotationData::Type::RelativeToNode),
                     SplinePosition(path, 14.0f).GetOrientation()),
        0.0f, 0.05f);
    EXPECT_NEAR(
        AngleBetween(StageTimePeriod::Moment::GetNodeOffsetRotation(SplinePosition(path, 10.11f), 0.0f),
                     SplinePosition(path, 10.11f).GetOrientation()),
        0.0f, 0.05f);
}

// Goes from time to offset and back again, which must return the same time at both ends and at
// nine points between them.
TEST_F(StageTimePeriodTest, StageTimeWithinPeriodInvertsThePosition)
{
    struct Case
    {
        const char* name;
        StageTimePeriod period;
    };
    // The final times fit the speeds: coming to a stop from 4 means a mean of 2, so 10 units take
    // 5 seconds. The last period has an acceleration of only 0.0001 / 5 = 0.00002, where dividing
    // by it would magnify any rounding error.
    const Case cases[] = {
        {"steady", SteadyPeriod()},
        {"accelerating", AcceleratingPeriod()},
        {"decelerating to a stop", MakePeriod(spline, 2.0f, 1.0f, 4.0f, 7.0f, 11.0f, 0.0f)},
        {"barely accelerating", MakePeriod(spline, 0.0f, 0.0f, 2.0f, 5.0f, 10.00025f, 2.0001f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const StageTimePeriod& period = c.period;
        for (int step = 0; step <= 10; ++step)
        {
            const float time = period.initial.time + period.duration() * static_cast<float>(step) / 10.0f;
            const float offset = period.InterpolatePosition(time).offset();
            SCOPED_TRACE(time);
            EXPECT_NEAR(period.CalculateStageTimeWithinPeriod(offset), time, 2e-3f);
        }
    }
}

TEST_F(StageTimePeriodTest, StageTimeWithinPeriodIsFiniteAtTheEdges)
{
    // Decelerations to a stop over many lengths: at the final offset the radicand comes out of float
    // arithmetic as exactly 0 or a hair below it.
    int negativeRadicands = 0;
    for (int tenths = 1; tenths <= 200; ++tenths)
    {
        const float distance = static_cast<float>(tenths) * 0.37f;
        const float speed = 3.0f;
        // The final time 0 is replaced on the next line. CalculateDuration can be called before
        // that, because it works from the distance and the speeds.
        StageTimePeriod period = MakePeriod(spline, 1.0f, 0.0f, speed, 0.0f, distance, 0.0f);
        period.final.time = period.initial.time + period.CalculateDuration();
        const float a = (period.final.speed - speed) / (period.final.time - period.initial.time);
        // On paper this is exactly 0: the duration is distance / 1.5 and a is -3 / duration, so 2
        // * a * distance is -9 against 3 * 3. Rounding can push it just below 0, where a plain
        // square root gives NaN.
        if (speed * speed + 2.0f * a * distance < 0.0f)
            ++negativeRadicands;

        const float time = period.CalculateStageTimeWithinPeriod(distance);
        SCOPED_TRACE(distance);
        ASSERT_TRUE(std::isfinite(time));
        EXPECT_GE(time, period.initial.time);
        EXPECT_LE(time, period.final.time);
        // The object barely moves as it comes to rest, so a rounding error of the offset there is worth
        // a little more time than elsewhere.
        EXPECT_NEAR(time, period.final.time, 1e-3f * period.duration());
    }
    // With no such length in the loop, the checks above would pass without having met the case
    // they are meant for.
    EXPECT_GT(negativeRadicands, 0) << "the table no longer reaches a negative radicand";

    struct Case
    {
        const char* name;
        StageTimePeriod period;
        float offset;
        float expected;
    };
    // The largest float as final time makes an end that is never reached, and it must not find its
    // way into the answer.
    StageTimePeriod open = MakePeriod(spline, 3.0f, 2.0f, 1.0f, Mathf::MaxValue, 2.0f, 0.0f);
    // Where the movement gives no usable time, the answer is one of the period's own ends.
    // Standing still returns the start, 3. Speed 1 without any distance returns the end, 8, and
    // not 3 + 0.5 / 1 = 3.5.
    const Case cases[] = {
        // Different speeds but no duration: no acceleration to divide by.
        {"no duration", MakePeriod(spline, 3.0f, 0.0f, 1.0f, 3.0f, 4.0f, 2.0f), 2.0f, 3.0f},
        {"open end", open, 5.0f, 3.0f},
        {"standing", MakePeriod(spline, 3.0f, 2.0f, 0.0f, 8.0f, 2.0f, 0.0f), 2.5f, 3.0f},
        {"at the start", AcceleratingPeriod(), 0.0f, 0.0f},
        {"no distance", MakePeriod(spline, 3.0f, 2.0f, 1.0f, 8.0f, 2.0f, 1.0f), 2.5f, 8.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const float time = c.period.CalculateStageTimeWithinPeriod(c.offset);
        EXPECT_TRUE(std::isfinite(time));
        EXPECT_FLOAT_EQ(time, c.expected);
    }
}

TEST_F(StageTimePeriodTest, StageTimeWithinPeriodFollowsTheInverseRootMotionCurve)
{
    StageTimePeriod period = SteadyPeriod();
    // Distance ratio = time ratio squared, so half the distance is reached at ratio sqrt(0.5).
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i <= 20; ++i)
    {
        const float r = static_cast<float>(i) / 20.0f;
        // The slope of r * r is 2 * r, so the pieces between the keys follow the parabola.
        keys.push_back({r, r * r, 2.0f * r, 2.0f * r});
    }
    period.SetRootMotionOverride(Curve(keys));
    ASSERT_TRUE(period.inverseRootMotionOverride());
    // The ratio is about 0.707, so the time is about 5 + 3.54 = 8.54; without the curve it would
    // be 7.5.
    EXPECT_NEAR(period.CalculateStageTimeWithinPeriod(5.0f), 5.0f + 5.0f * std::sqrt(0.5f), 0.05f);

    // Setting another curve drops the cached inverse.
    const std::shared_ptr<const engine::AnimationCurve> firstInverse = period.inverseRootMotionOverride();
    period.SetRootMotionOverride(Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}));
    EXPECT_NE(period.inverseRootMotionOverride(), firstInverse);
    EXPECT_NEAR(period.CalculateStageTimeWithinPeriod(5.0f), 7.5f, 0.05f);

    // Removing the curve has to remove its inverse as well, or times would still follow a curve
    // the period no longer has.
    period.SetRootMotionOverride(nullptr);
    EXPECT_FALSE(period.inverseRootMotionOverride());
}

}  // namespace
}  // namespace holms
