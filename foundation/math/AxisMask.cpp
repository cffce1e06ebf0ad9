/*
 * Per-axis choice between a value and a default: the zero-default overload forwards to the
 * three-argument one, and the rotation overload reaches it through Euler angles.
 */
#include "foundation/math/AxisMask.h"

namespace holms
{
engine::Vector3 AxisMask::Mask(const AxisMask& mask, const engine::Vector3& v)
{
    return Mask(mask, v, engine::Vector3(0.0f, 0.0f, 0.0f));
}

engine::Vector3 AxisMask::Mask(const AxisMask& mask, const engine::Vector3& v,
                               const engine::Vector3& defaultValue)
{
    return engine::Vector3(mask.x ? v.x : defaultValue.x, mask.y ? v.y : defaultValue.y,
                           mask.z ? v.z : defaultValue.z);
}

engine::Quaternion AxisMask::Mask(const AxisMask& mask, const engine::Quaternion& rotation)
{
    // Even with all flags set, the rotation takes the Euler round trip, so its components can come
    // back slightly changed.
    return engine::QuaternionFromEuler(Mask(mask, engine::EulerFromQuaternion(rotation)));
}

}  // namespace holms
