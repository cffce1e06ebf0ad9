/*
 * Decodes the circular-transition flags into yes-or-no answers and easing curves. The height and
 * rotation readers each mask out their own bits and share one chooser; the two Lerp functions
 * evaluate the chosen curve at t.
 */
#include "camera/settings/CameraControllerSettingsUtils.h"

#include "foundation/math/AnimationCurveUtils.h"

namespace holms::CameraControllerSettingsUtils
{
namespace
{
using Flags = CameraSettings::CircularLerping;

int Bits(Flags flags)
{
    return static_cast<int>(flags);
}

// The curves of the in, out and in-out bits of one group (height or rotation).
engine::AnimationCurve EasingOf(int bits, Flags in, Flags out, Flags inOut)
{
    // Ease-in-out is both single bits together (2 | 4 = 6), so the masked bits are compared whole;
    // a plain bit test for ease-in would also catch 6.
    if (bits == Bits(in))
        return AnimationCurveUtils::EaseIn();
    if (bits == Bits(out))
        return AnimationCurveUtils::EaseOut();
    if (bits == Bits(inOut))
        return engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}
}  // namespace

bool Enabled(Flags flags)
{
    return (Bits(flags) & Bits(Flags::ForceMask)) != 0;
}

bool IsSet(Flags flags, Flags flag)
{
    // For a flag of several bits, a partial match fails: HeightEaseIn (2) does not count as
    // HeightEaseInOut (6).
    return (Bits(flags) & Bits(flag)) == Bits(flag);
}

bool ForceForwards(Flags flags)
{
    // With both direction bits set the masked value is 384, not 128, so neither direction is
    // forced although Enabled holds.
    return (Bits(flags) & Bits(Flags::ForceMask)) == Bits(Flags::ForceRotForwards);
}

bool ForceBackwards(Flags flags)
{
    return (Bits(flags) & Bits(Flags::ForceMask)) == Bits(Flags::ForceRotBackwards);
}

engine::AnimationCurve CircLerpHeightCurve(Flags flags)
{
    return EasingOf(Bits(flags) & Bits(Flags::HeightMask), Flags::HeightEaseIn, Flags::HeightEaseOut,
                    Flags::HeightEaseInOut);
}

float LerpHeight(Flags flags, float t)
{
    return CircLerpHeightCurve(flags).Evaluate(t);
}

engine::AnimationCurve CircLerpRotationCurve(Flags flags)
{
    return EasingOf(Bits(flags) & Bits(Flags::RotationMask), Flags::RotationEaseIn, Flags::RotationEaseOut,
                    Flags::RotationEaseInOut);
}

float LerpRotation(Flags flags, float t)
{
    return CircLerpRotationCurve(flags).Evaluate(t);
}

}  // namespace holms::CameraControllerSettingsUtils
