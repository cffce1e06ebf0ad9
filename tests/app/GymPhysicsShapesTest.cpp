// The physics shapes' gym: a crate dropped on a shelf that is only a mesh's triangles, a log that is a
// capsule lying on its side, a pebble whose collider is the hull of a wedge mesh, a swing held to the
// world by a hinge, and a shutter on a hinge of its own until a charge goes off beside it two seconds in
// and breaks the hinge first. Played by the game on its shipped script (six seconds of nothing pressed).

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/math/VectorMath.h"
#include "tests/app/GymPlay.h"

namespace holms
{
namespace
{
using engine::Vector3;

constexpr const char* kGym = "Gym_PhysicsShapes";
// The frame in which the charge goes off (the fuse waits two seconds of game time).
constexpr size_t kBlast = 120;

class GymPhysicsShapes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { run = new test::GymRun(test::PlayGym(kGym, {}, app::Verbosity::Verbose)); }
    static void TearDownTestSuite()
    {
        delete run;
        run = nullptr;
    }

    static inline test::GymRun* run = nullptr;
};

TEST_F(GymPhysicsShapes, PlaysCleanly)
{
    EXPECT_TRUE(test::PlayedCleanly(*run, 361));
    ASSERT_EQ(run->frames.size(), 361u);
}

// Each body falls from where it was placed and comes to rest on what its shape touches: the crate on the
// shelf's triangles two metres up (not on the ground below them), the log on its round side, the pebble on
// its hull's flat base.
TEST_F(GymPhysicsShapes, EachShapeComesToRestOnWhatItLandsOn)
{
    ASSERT_FALSE(run->frames.empty());
    struct Rest
    {
        const char* body;
        float placedHeight;
        Vector3 rest;
    };
    const Rest rests[] = {
        {"ShelfCrate", 4.0f, Vector3(-6.0f, 2.5f, 0.0f)},
        {"Log", 2.0f, Vector3(-2.0f, 0.4f, 0.0f)},
        {"Pebble", 2.0f, Vector3(1.0f, 0.3f, 0.0f)},
    };
    const test::TracedFrame& last = run->frames.back();
    for (const Rest& rest : rests)
    {
        SCOPED_TRACE(rest.body);
        EXPECT_LT(run->frames.at(20).At(rest.body).y, rest.placedHeight - 0.1f) << "it falls";
        const Vector3 at = last.At(rest.body);
        EXPECT_NEAR(at.y, rest.rest.y, 0.01f);
        // Below the place it fell from, give or take the slip of landing on a flat face (the contacts
        // between a box or a hull and what it lands on gather a point a step, and the first tip it).
        EXPECT_LT(engine::Distance(Vector3(at.x, 0.0f, at.z), Vector3(rest.rest.x, 0.0f, rest.rest.z)), 0.3f);
        EXPECT_LT(engine::Distance(run->frames.at(run->frames.size() - 30).At(rest.body), at), 1e-3f)
            << "at rest for the last half second";
    }
}

// A hinge lets its body turn about the hinge's axis through its anchor, and nothing else: the swing's
// centre stays a metre from the anchor and in the plane across the axis, while it swings down and up again.
TEST_F(GymPhysicsShapes, TheSwingTurnsAboutItsHinge)
{
    const Vector3 anchor(3.0f, 3.0f, 0.0f);
    float lowest = 3.0f;
    float leftmost = 4.0f;
    for (const test::TracedFrame& frame : run->frames)
    {
        SCOPED_TRACE(frame.frame);
        const Vector3 swing = frame.At("Swing");
        ASSERT_NEAR(engine::Distance(swing, anchor), 1.0f, 0.02f);
        ASSERT_NEAR(swing.z, 0.0f, 1e-3f);
        lowest = std::min(lowest, swing.y);
        leftmost = std::min(leftmost, swing.x);
    }
    EXPECT_LT(lowest, 2.05f) << "it swings down through the bottom";
    EXPECT_LT(leftmost, 2.5f) << "and up on the other side";
}

// The shutter hangs on its hinge until the charge beside it goes off: the blast breaks the hinge before it
// pushes, and the shutter falls to the ground.
TEST_F(GymPhysicsShapes, TheChargeBreaksTheShuttersHingeAndItFalls)
{
    const Vector3 anchor(10.0f, 3.0f, 0.0f);
    for (size_t frame = 0; frame < kBlast; ++frame)
    {
        SCOPED_TRACE(frame);
        ASSERT_NEAR(engine::Distance(run->frames.at(frame).At("Shutter"), anchor), 1.0f, 0.02f);
    }
    const Vector3 fallen = run->frames.back().At("Shutter");
    EXPECT_NEAR(fallen.y, 0.1f, 0.01f) << "lying on the ground";
    EXPECT_GT(engine::Distance(fallen, anchor), 1.5f);
    EXPECT_EQ(std::count(run->messages.begin(), run->messages.end(), " RIGIDBODY: explode + Shutter"), 1);
}

}  // namespace
}  // namespace holms
