/*
 * Checks how a camera settings asset works out its values: its own are added to those of its base
 * chain, an empty distance range is replaced, and a looping chain is cut. It also checks that a
 * snapshot takes an asset's own values alone as a delta. The assets are plain local objects linked
 * by pointer, so no engine world is needed.
 */
#include <gtest/gtest.h>

#include "camera/settings/CameraControllerSettings.h"
#include "camera/shots/CameraShot.h"
#include "tests/support/LogCapture.h"

using holms::CameraControllerSettings;
using holms::CameraSettings;
using holms::CameraShot;
using holms::FloatRange;

TEST(CameraControllerSettings, EffectiveSettingsAreTheBaseChainPlusTheOwnValues)
{
    CameraControllerSettings root;
    root.cameraSettings.cameraFieldOfView = 40.0f;
    CameraControllerSettings delta;
    delta.baseSettings = &root;
    // Scaling the defaults by zero clears the numbers, so the delta adds only what is set
    // afterwards. Left at the defaults, it would add them a second time on top of the base.
    delta.cameraSettings = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    delta.cameraSettings.cameraFieldOfView = 5.0f;
    // With the base the result is 40 + 5 = 45. AddTo leaves the base out and adds only the asset's
    // own 5 to the default 30, giving 35.
    EXPECT_FLOAT_EQ(delta.GetCameraSettings().cameraFieldOfView, 45.0f);
    EXPECT_FLOAT_EQ(delta.RawSettings().cameraFieldOfView, 5.0f);
    EXPECT_FLOAT_EQ(delta.AddTo(CameraSettings::Default()).cameraFieldOfView, 35.0f);
}

TEST(CameraControllerSettings, AnEmptyDistanceRangeIsRepairedOnFirstRead)
{
    CameraControllerSettings asset;
    asset.cameraSettings.minMaxDistanceFromYaw = FloatRange(0.0f, 0.0f);
    // A range from 0 to 0 leaves no distance to choose from, so 5 to 100 takes its place. The raw
    // values then show the same range as the effective ones.
    EXPECT_EQ(asset.GetCameraSettings().minMaxDistanceFromYaw, FloatRange(5.0f, 100.0f));
    EXPECT_EQ(asset.RawSettings().minMaxDistanceFromYaw, FloatRange(5.0f, 100.0f));
}

TEST(CameraControllerSettings, ABaseChainThatLoopsEndsAtTheRepeatedAssetWithAnError)
{
    engine::test::LogCapture log;
    CameraControllerSettings a;
    a.SetName("A");
    CameraControllerSettings b;
    b.SetName("B");
    CameraControllerSettings c;
    c.SetName("C");
    a.baseSettings = &b;
    b.baseSettings = &c;
    c.baseSettings = &b;
    // Each asset has its own decimal digit, so the sum shows who was counted: 111 means once each,
    // while a second pass through B would give at least 121.
    a.cameraSettings.cameraFieldOfView = 1.0f;
    b.cameraSettings.cameraFieldOfView = 10.0f;
    c.cameraSettings.cameraFieldOfView = 100.0f;
    // C's base is B again, so C counts as the root: C + B + A.
    EXPECT_FLOAT_EQ(a.GetCameraSettings().cameraFieldOfView, 111.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Camera settings C has a base chain that loops back to B; the chain ends there"))
        << log.Describe();
}

TEST(CameraControllerSettings, ASnapshotTakesOnlyTheAssetsOwnValuesAsADelta)
{
    CameraControllerSettings root;
    CameraControllerSettings delta;
    delta.baseSettings = &root;
    delta.cameraSettings = CameraSettings::Multiply(CameraSettings::Default(), 0.0f);
    delta.cameraSettings.pivotPitch = 3.0f;
    const CameraShot::SnapShot shot(CameraSettings::Default(), engine::Vector3(0.0f), engine::Vector3(0.0f));
    // The default pivotPitch is -8, so a delta of 3 gives -5, and at weight 2 it gives -8 + 6 =
    // -2. Had the base been included, its -8 would have brought the first result down to -13. A
    // null asset changes nothing.
    EXPECT_FLOAT_EQ(shot.ApplyCameraSettingsDelta(&delta).cameraSettings().pivotPitch, -5.0f);
    EXPECT_FLOAT_EQ(shot.ApplyCameraSettingsDelta(delta.RawSettings(), 2.0f).cameraSettings().pivotPitch,
                    -2.0f);
    EXPECT_FLOAT_EQ(shot.ApplyCameraSettingsDelta(nullptr).cameraSettings().pivotPitch, -8.0f);
}
