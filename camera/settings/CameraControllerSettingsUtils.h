#pragma once

#include "camera/settings/CameraSettings.h"
#include "engine/curve/AnimationCurve.h"

namespace holms
{
/// Reads the circular-transition flags of camera settings. Every curve is built anew at each call.
namespace CameraControllerSettingsUtils
{
/// A forced turn direction (either or both bits of `ForceMask`) picks the circular blend.
bool Enabled(CameraSettings::CircularLerping flags);
/// Every bit of `flag` is set.
bool IsSet(CameraSettings::CircularLerping flags, CameraSettings::CircularLerping flag);
bool ForceForwards(CameraSettings::CircularLerping flags);
bool ForceBackwards(CameraSettings::CircularLerping flags);
/// Over 0..1, by the height bits: ease-in, ease-out, ease-in-out, else linear.
engine::AnimationCurve CircLerpHeightCurve(CameraSettings::CircularLerping flags);
float LerpHeight(CameraSettings::CircularLerping flags, float t);
/// Over 0..1, by the rotation bits: ease-in, ease-out, ease-in-out, else linear.
engine::AnimationCurve CircLerpRotationCurve(CameraSettings::CircularLerping flags);
float LerpRotation(CameraSettings::CircularLerping flags, float t);
}  // namespace CameraControllerSettingsUtils

}  // namespace holms
