/*
 * Checks how a camera shot becomes a snapshot and how two snapshots are blended along an arc.
 * Markers placed in the scene feed a shot's focus and look-at point, and GetSnapshot freezes these
 * with the settings. CircularLerp then moves between two snapshots, swinging the focus around the
 * yaw point in the direction the flags ask for. The last tests cover the flag helpers and easing
 * curves that work on the same flags.
 */
#include "camera/shots/CameraShot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/settings/CameraControllerSettingsUtils.h"
#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MathExpectations.h"

namespace holms
{
namespace
{
using engine::Vector3;
using engine::test::ExpectNear;
using Flags = CameraSettings::CircularLerping;

// The markers stand in for tracked characters; a shot refers to them and reads their positions
// when it is evaluated.
CameraTargetWeight* Marker(const Vector3& position)
{
    auto* marker = engine::GameObject::Create("Marker")->AddComponent<CameraTargetWeight>();
    marker->GetTransform()->SetPosition(position);
    return marker;
}

/// The bearing in degrees of the focus seen from the yaw point, as the look rotation measures it: the
/// direction from the focus towards the yaw point.
float Bearing(const CameraShot::SnapShot& shot)
{
    const Vector3 d = shot.yawTarget() - shot.focus();
    // Zero degrees points along +z and angles grow towards +x. atan2 returns -180 to 180, so a
    // bearing of 350 comes back as -10 and callers have to allow for the wrap.
    return std::atan2(d.x, d.z) * 57.29578f;
}

class CameraShotTest : public EngineTest
{
};

TEST_F(CameraShotTest, FocusIsTheWeightedSumOfTheTrackingTargets)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<Vector3, float>> targets;
        Vector3 focus;
    };
    // The weights are not normalised: a lone target at 0.5 pulls the focus halfway back to the
    // world origin. Only when the weights come to nothing does the yaw point take over.
    const Case cases[] = {
        {"two halves focus the midpoint",
         {{Vector3(2, 0, 0), 0.5f}, {Vector3(4, 2, 0), 0.5f}},
         Vector3(3, 1, 0)},
        {"a lone half focuses half its position", {{Vector3(4, 2, 0), 0.5f}}, Vector3(2, 1, 0)},
        {"no weight focuses the yaw point", {{Vector3(4, 2, 0), 0.0f}}, Vector3(0, 0, 7)},
        {"no targets focus the yaw point", {}, Vector3(0, 0, 7)},
    };
    engine::Transform* yaw = engine::GameObject::Create("Yaw")->GetTransform();
    // Away from the origin, so that falling back to the yaw point cannot be mistaken for a sum of
    // zero.
    yaw->SetPosition(Vector3(0, 0, 7));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CameraShot shot;
        shot.yawTarget.Reset(yaw);
        for (const auto& [position, weight] : c.targets)
            shot.trackingPositions.emplace_back(Marker(position), weight);
        ExpectNear(shot.GetFocusPosition(), c.focus, 1e-3f);
    }
}

TEST_F(CameraShotTest, SnapshotLooksAtItsFocusWithoutLookAtTargets)
{
    CameraShot shot;
    shot.trackingPositions.emplace_back(Marker(Vector3(1, 2, 3)));
    // A strength is set on purpose while there are no look-at targets. The snapshot then reports 0
    // and looks at its focus, so the 0.7 counts only once a target is added below.
    shot.lookAtStrength = 0.7f;
    const CameraShot::SnapShot plain = shot.GetSnapshot();
    // Without a yaw target the yaw point is the world origin.
    ExpectNear(plain.yawTarget(), Vector3(0.0f), 1e-3f);
    ExpectNear(plain.lookAt(), Vector3(1, 2, 3), 1e-3f);
    EXPECT_FLOAT_EQ(plain.lookAtStrength(), 0.0f);
    EXPECT_FLOAT_EQ(plain.cameraSettings().cameraFieldOfView, CameraSettings::Default().cameraFieldOfView);

    shot.lookAtTargets.emplace_back(Marker(Vector3(9, 9, 9)));
    CameraControllerSettings asset;
    asset.cameraSettings.cameraFieldOfView = 45.0f;
    shot.cameraSettings = &asset;
    const CameraShot::SnapShot looking = shot.GetSnapshot();
    ExpectNear(looking.lookAt(), Vector3(9, 9, 9), 1e-3f);
    EXPECT_FLOAT_EQ(looking.lookAtStrength(), 0.7f);
    EXPECT_FLOAT_EQ(looking.cameraSettings().cameraFieldOfView, 45.0f);
}

// The swung offset is added to the blended yaw point: taken from the world origin instead, a yaw point
// away from the origin would make every circular transition jump at its start and its end.
TEST_F(CameraShotTest, CircularLerpStartsAndLandsOnEachShotsFocus)
{
    CameraSettings wide;
    wide.cameraFieldOfView = 60.0f;
    // The two yaw points differ, as do the distances, heights and look-at strengths, so each part
    // of the blend has its own number to check.
    const CameraShot::SnapShot a(CameraSettings::Default(), Vector3(10, 0, 10), Vector3(10, 1, 0));
    const CameraShot::SnapShot b(wide, Vector3(20, 0, 10), Vector3(30, 5, 10), Vector3(1, 1, 1), 1.0f);
    for (Flags flags : {Flags::ForceRotForwards, Flags::ForceRotBackwards, Flags::ForceAnyRotation})
    {
        SCOPED_TRACE(static_cast<int>(flags));
        ExpectNear(CameraShot::SnapShot::CircularLerp(a, b, flags, 0.0f).focus(), a.focus(), 1e-3f);
        ExpectNear(CameraShot::SnapShot::CircularLerp(a, b, flags, 1.0f).focus(), b.focus(), 1e-3f);
        const CameraShot::SnapShot half = CameraShot::SnapShot::CircularLerp(a, b, flags, 0.5f);
        ExpectNear(half.yawTarget(), Vector3(15, 0, 10), 1e-3f);
        // The focus stands off the blended yaw point by the blend of each focus's distance from it (5 by 10
        // and 15), rather than cutting the corner.
        const Vector3 flat = half.yawTarget() - half.focus();
        // By numbers: half of 11.18 + 15 is 13.09. A straight blend of the two focuses would be at
        // (20, 3, 5), only 7.07 from the yaw point.
        EXPECT_NEAR(std::hypot(flat.x, flat.z), 0.5f * (std::hypot(5.0f, 10.0f) + 15.0f), 1e-3f);
        // Height is blended apart from the swing: halfway between 1 and 5.
        EXPECT_NEAR(half.focus().y, 3.0f, 1e-3f);
        EXPECT_FLOAT_EQ(half.cameraSettings().cameraFieldOfView, 45.0f);
        EXPECT_FLOAT_EQ(half.lookAtStrength(), 0.5f);
    }
}

TEST_F(CameraShotTest, CircularLerpForcedDirectionsTurnOneWayOnly)
{
    // Bearings 350 and 10 degrees round a yaw point at the origin, 10 units out.
    const auto at = [](float bearing)
    {
        const float radians = bearing / 57.29578f;
        // The focus goes on the opposite side of the yaw point because Bearing measures from the
        // focus towards it. For 10 degrees the focus is at about (-1.74, 0, -9.85), and Bearing
        // gives 10 back.
        return CameraShot::SnapShot(CameraSettings::Default(), Vector3(0.0f),
                                    -10.0f * Vector3(std::sin(radians), 0.0f, std::cos(radians)));
    };
    struct Case
    {
        const char* name;
        float from;
        float to;
        Flags flags;
        float sign;  // The way the bearing must move each step.
    };
    // The same pair of bearings is 20 degrees apart one way and 340 the other, so the flag alone
    // decides which arc is taken.
    const Case cases[] = {
        {"forwards through 0", 350.0f, 10.0f, Flags::ForceRotForwards, 1.0f},
        {"backwards through 0", 10.0f, 350.0f, Flags::ForceRotBackwards, -1.0f},
        {"forwards the long way", 10.0f, 350.0f, Flags::ForceRotForwards, 1.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CameraShot::SnapShot a = at(c.from);
        const CameraShot::SnapShot b = at(c.to);
        float previous = c.from;
        float travelled = 0.0f;
        for (int step = 1; step <= 20; ++step)
        {
            const float bearing = Bearing(CameraShot::SnapShot::CircularLerp(a, b, c.flags, step / 20.0f));
            // Folds the difference into -180 to 180, so passing from 350 to a reported -9 counts
            // as +1 and not -359. This needs steps below half a turn; the longest arc, 340 degrees
            // in 20 steps, averages 17.
            float move = std::remainder(bearing - previous, 360.0f);
            // The small tolerance lets rounding through while a real step the wrong way still
            // fails.
            EXPECT_GE(move * c.sign, -1e-3f) << "step " << step;
            travelled += move;
            previous = bearing;
        }
        // Adding 360 before the remainder keeps the arc positive: forwards from 350 to 10 is 20
        // and from 10 to 350 is 340. Backwards from 10 to 350 is the 20 degrees the other way,
        // written as -20.
        const float expected = c.sign > 0 ? std::fmod(c.to - c.from + 360.0f, 360.0f)
                                          : -std::fmod(c.from - c.to + 360.0f, 360.0f);
        EXPECT_NEAR(travelled, expected, 0.05f);
    }
}

TEST(CameraControllerSettingsUtils, FlagTests)
{
    struct Case
    {
        Flags flags;
        bool enabled;
        bool forwards;
        bool backwards;
    };
    // Easing flags alone do not turn on the circular blend. ForceAnyRotation does, but leaves the
    // direction open, so neither direction test holds.
    const Case cases[] = {
        {Flags::NONE, false, false, false},
        {Flags::RotationEaseInOut | Flags::HeightEaseIn, false, false, false},
        {Flags::ForceRotForwards, true, true, false},
        {Flags::ForceRotBackwards | Flags::HeightEaseOut, true, false, true},
        {Flags::ForceAnyRotation, true, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_EQ(CameraControllerSettingsUtils::Enabled(c.flags), c.enabled);
        EXPECT_EQ(CameraControllerSettingsUtils::ForceForwards(c.flags), c.forwards);
        EXPECT_EQ(CameraControllerSettingsUtils::ForceBackwards(c.flags), c.backwards);
    }
    // The second argument has to be contained in the first in full: ease-in-out includes ease-in,
    // but not the other way round.
    EXPECT_TRUE(CameraControllerSettingsUtils::IsSet(Flags::HeightEaseInOut, Flags::HeightEaseIn));
    EXPECT_FALSE(CameraControllerSettingsUtils::IsSet(Flags::HeightEaseIn, Flags::HeightEaseInOut));
}

// Height and rotation read separate bits, and the bits that force a direction bend neither curve.
// At 0.5, ease-in gives 0.5² = 0.25 and ease-out 1 - 0.5² = 0.75. Ease-in-out gives 0.5 there, the
// same as linear, which is why it needs the extra check near the start.
TEST(CameraControllerSettingsUtils, CurvesFollowTheirOwnBitsOnly)
{
    struct Case
    {
        Flags flags;
        float height;  // At t = 0.5.
        float rotation;
    };
    const Case cases[] = {
        {Flags::NONE, 0.5f, 0.5f},
        {Flags::HeightEaseIn, 0.25f, 0.5f},
        {Flags::HeightEaseOut | Flags::RotationEaseIn, 0.75f, 0.25f},
        {Flags::RotationEaseOut, 0.5f, 0.75f},
        {Flags::HeightEaseInOut | Flags::RotationEaseInOut | Flags::ForceMask, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flags));
        EXPECT_NEAR(CameraControllerSettingsUtils::LerpHeight(c.flags, 0.5f), c.height, 1e-4f);
        EXPECT_NEAR(CameraControllerSettingsUtils::LerpRotation(c.flags, 0.5f), c.rotation, 1e-4f);
        // Whatever the easing, a curve has to meet its ends exactly, or a blend would jump as it
        // starts or finishes.
        EXPECT_NEAR(CameraControllerSettingsUtils::LerpHeight(c.flags, 1.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(CameraControllerSettingsUtils::LerpRotation(c.flags, 0.0f), 0.0f, 1e-5f);
    }
    // Ease-in-out is slow at the ends, unlike linear.
    EXPECT_LT(CameraControllerSettingsUtils::LerpHeight(Flags::HeightEaseInOut, 0.1f), 0.05f);
}

}  // namespace
}  // namespace holms
