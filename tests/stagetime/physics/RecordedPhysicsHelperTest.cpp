/*
 * Exercises the sampling and trimming helpers on plain lists of poses, without an engine fixture.
 * Sampling turns a time into a place between two neighbouring poses, then either holds the ends or
 * wraps round; trimming turns a range of fractions into a first index and a count. Poses builds
 * the input, with heights of ten times the index so that a result shows which samples it came
 * from.
 */
#include "stagetime/physics/RecordedPhysicsHelper.h"

#include <gtest/gtest.h>

#include "engine/math/QuaternionMath.h"

namespace holms
{
namespace
{
using engine::Vector3;

/// Poses at heights 0, 10, 20, ... turning 90 degrees about Y between the first two.
std::vector<QuantTx> Poses(int count)
{
    std::vector<QuantTx> poses;
    for (int i = 0; i < count; ++i)
        poses.emplace_back(Vector3(0.0f, 10.0f * static_cast<float>(i), 0.0f),
                           engine::QuaternionFromEuler(Vector3(0.0f, i == 0 ? 0.0f : 90.0f, 0.0f)));
    return poses;
}

TEST(RecordedPhysicsHelper, SamplesBlendNeighboursAndHoldOrWrapAtTheEnds)
{
    const std::vector<QuantTx> poses = Poses(4);
    struct Case
    {
        const char* what;
        float time;
        bool looped;
        float height;
    };
    // Four poses at 0.1 give a loop length of 0.4, so from 0.3 to 0.4 the last pose (30) blends
    // back to the first (0), and 0.35 gives 15. A time of -0.05 wraps to the same 0.35. Unlooped,
    // the height stays at 30 after the last sample.
    const Case cases[] = {
        {"exactly on a sample", 0.2f, false, 20.0f},
        {"between two samples", 0.15f, false, 15.0f},
        {"before 0 holds the first", -1.0f, false, 0.0f},
        {"past the end holds the last", 9.0f, false, 30.0f},
        {"looped: the last blends into the first", 0.35f, true, 15.0f},
        {"looped: one length on is the same", 0.15f + 0.4f, true, 15.0f},
        {"looped: before 0 wraps to the end", -0.05f, true, 15.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(RecordedPhysicsHelper::CalculateAtTime(poses, 0.1f, c.time, c.looped).pos.y, c.height,
                    1e-3f);
    }
    // Rotation blends spherically: halfway through a quarter turn is an eighth.
    const QuantTx half = RecordedPhysicsHelper::CalculateAtTime(poses, 0.1f, 0.05f, false);
    EXPECT_NEAR(engine::Angle(half.rot, poses[0].rot), 45.0f, 1e-2f);

    // No poses give the origin, and a step of zero gives the first pose, so neither input leads to
    // a division by zero or a read outside the list.
    EXPECT_EQ(RecordedPhysicsHelper::CalculateAtTime({}, 0.1f, 1.0f, true).pos, Vector3(0.0f));
    EXPECT_EQ(RecordedPhysicsHelper::CalculateAtTime(poses, 0.0f, 1.0f, true).pos, poses[0].pos);
}

TEST(RecordedPhysicsHelper, TrimKeepsTheCoveredPart)
{
    const std::vector<QuantTx> poses = Poses(10);
    struct Case
    {
        const char* what;
        FloatRange range;
        int first;
        int count;
    };
    // The range is scaled by the number of poses and the start is rounded down: 0.25 * 10 = 2.5
    // starts at 2, and half of ten keeps 5. A range that starts at 1.0 begins after the last pose
    // and keeps none.
    const Case cases[] = {
        {"all", {0.0f, 1.0f}, 0, 10},
        {"the middle", {0.25f, 0.75f}, 2, 5},
        {"the end", {0.8f, 1.0f}, 8, 2},
        {"beyond the end", {1.0f, 1.5f}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<QuantTx> kept = RecordedPhysicsHelper::Trim(poses, c.range);
        ASSERT_EQ(static_cast<int>(kept.size()), c.count);
        // An empty result has no front to read.
        if (c.count > 0)
        {
            EXPECT_EQ(kept.front().pos, poses[static_cast<size_t>(c.first)].pos);
        }
    }
    // First index and count: only 7, 8 and 9 exist, so the count of 5 is cut to 3.
    EXPECT_EQ(RecordedPhysicsHelper::Trim(poses, 7, 5).size(), 3u);
}

}  // namespace
}  // namespace holms
