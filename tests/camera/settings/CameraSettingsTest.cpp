/*
 * Checks the arithmetic on camera settings: blending, adding, weighted adding and scaling. Most
 * numbers follow the plain formula, and the tests concentrate on the exceptions: the flags, the
 * near clip ratio and the portrait field of view. Expected values are worked out from the default
 * settings and one shared second set.
 */
#include <gtest/gtest.h>

#include "camera/settings/CameraSettings.h"

using holms::CameraSettings;
using holms::FloatRange;
using Flags = holms::CameraSettings::CircularLerping;

namespace
{
// Each value set here differs from its default, so a blend shows how much came from either side;
// the field of view, for one, is 50 against 30.
CameraSettings Other()
{
    CameraSettings b;
    b.cameraFieldOfView = 50.0f;
    b.nearClipDistanceRatio = 0.03f;
    b.portraitHorizontalFOV = 80.0f;
    b.minMaxDistanceFromYaw = FloatRange(15.0f, 200.0f);
    b.noiseTranslation = engine::Vector3(3.0f, 5.0f, 7.0f);
    b.circularLerping = Flags::ForceRotForwards;
    return b;
}
}  // namespace

// The ends are special for the flags: between them both sides' flags are merged, but at 0 and at 1
// only that side's own remain.
TEST(CameraSettings, LerpEndsAreTheirInputsExactlyFlagsIncluded)
{
    CameraSettings a;
    a.circularLerping = Flags::HeightEaseIn;
    const CameraSettings b = Other();
    const CameraSettings atZero = CameraSettings::Lerp(a, b, 0.0f);
    EXPECT_FLOAT_EQ(atZero.cameraFieldOfView, 30.0f);
    EXPECT_EQ(atZero.circularLerping, Flags::HeightEaseIn);
    const CameraSettings atOne = CameraSettings::Lerp(a, b, 1.0f);
    EXPECT_FLOAT_EQ(atOne.cameraFieldOfView, 50.0f);
    EXPECT_EQ(atOne.circularLerping, Flags::ForceRotForwards);
}

TEST(CameraSettings, LerpBetweenBlendsEveryNumberAndOrsTheFlags)
{
    CameraSettings a;
    // A start with a weight above zero lets the portrait field of view blend like the rest: from 0
    // to 80 at 0.25 gives 20.
    a.weightForHorzFOV = 0.5f;
    a.circularLerping = Flags::HeightEaseIn;
    const CameraSettings mid = CameraSettings::Lerp(a, Other(), 0.25f);
    // A quarter of the way from default to other: 30 + 0.25 × 20 = 35, and for the distance range
    // 5 + 0.25 × 10 = 7.5 and 100 + 0.25 × 100 = 125.
    EXPECT_FLOAT_EQ(mid.cameraFieldOfView, 35.0f);
    EXPECT_FLOAT_EQ(mid.portraitHorizontalFOV, 20.0f);
    EXPECT_FLOAT_EQ(mid.minMaxDistanceFromYaw.from, 7.5f);
    EXPECT_FLOAT_EQ(mid.minMaxDistanceFromYaw.to, 125.0f);
    EXPECT_FLOAT_EQ(mid.noiseTranslation.z, 2.5f);
    EXPECT_EQ(mid.circularLerping, Flags::HeightEaseIn | Flags::ForceRotForwards);
}

TEST(CameraSettings, PortraitFieldOfViewJumpsWhenTheStartDoesNotWeighIt)
{
    const CameraSettings a;
    // The default start gives this value no weight, so one percent into the blend it is already
    // the target's 80, where plain blending would give 0.8.
    EXPECT_FLOAT_EQ(CameraSettings::Lerp(a, Other(), 0.01f).portraitHorizontalFOV, 80.0f);
}

TEST(CameraSettings, AddSumsButKeepsTheLargerNearClipRatio)
{
    CameraSettings delta = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    EXPECT_FLOAT_EQ(delta.nearClipDistanceRatio, 0.0f);
    delta.cameraFieldOfView = 4.0f;
    const CameraSettings sum = CameraSettings::Add(CameraSettings::Default(), delta);
    EXPECT_FLOAT_EQ(sum.cameraFieldOfView, 34.0f);
    // The larger of 0.01 and 0 is kept. Fields the delta leaves at zero, such as axesDampSeconds,
    // come through unchanged.
    EXPECT_FLOAT_EQ(sum.nearClipDistanceRatio, 0.01f);
    EXPECT_FLOAT_EQ(sum.axesDampSeconds, 1.0f);

    const CameraSettings weighted = CameraSettings::AddWeighted(CameraSettings::Default(), Other(), 0.5f);
    // The weight scales the second set before it is added: 30 + 0.5 × 50 = 55. The near clip ratio
    // is again the larger one, here 0.5 × 0.03 = 0.015 against 0.01, and not their sum of 0.025.
    EXPECT_FLOAT_EQ(weighted.cameraFieldOfView, 55.0f);
    EXPECT_FLOAT_EQ(weighted.nearClipDistanceRatio, 0.015f);
    EXPECT_EQ(weighted.circularLerping, Flags::ForceRotForwards);
}

TEST(CameraSettings, MultiplyScalesEveryNumberAndKeepsTheFlags)
{
    // The near clip ratio scales like the other numbers here, 0.03 × 2 = 0.06; keeping the larger
    // one belongs to adding. Flags have no size to scale, so they pass through.
    const CameraSettings doubled = CameraSettings::Multiply(Other(), 2.0f);
    EXPECT_FLOAT_EQ(doubled.cameraFieldOfView, 100.0f);
    EXPECT_FLOAT_EQ(doubled.nearClipDistanceRatio, 0.06f);
    EXPECT_FLOAT_EQ(doubled.minMaxDistanceFromYaw.to, 400.0f);
    EXPECT_FLOAT_EQ(doubled.noiseTranslation.y, 10.0f);
    EXPECT_EQ(doubled.circularLerping, Flags::ForceRotForwards);
}
