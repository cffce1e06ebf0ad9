#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
/// Three axis flags, applied to vectors and to Euler angles.
struct AxisMask
{
    constexpr AxisMask() = default;
    constexpr AxisMask(bool x, bool y, bool z) : x(x), y(y), z(z) {}

    constexpr bool Any() const { return x || y || z; }
    constexpr bool None() const { return !Any(); }

    /// Each component of v where its flag is set, 0 elsewhere.
    static engine::Vector3 Mask(const AxisMask& mask, const engine::Vector3& v);
    /// Each component of v where its flag is set, the default's component elsewhere.
    static engine::Vector3 Mask(const AxisMask& mask, const engine::Vector3& v,
                                const engine::Vector3& defaultValue);
    /// The rotation rebuilt from its Euler angles (degrees, the engine's decomposition) with the unflagged
    /// angles set to 0.
    static engine::Quaternion Mask(const AxisMask& mask, const engine::Quaternion& rotation);
    /// `Mask(*this, rotation)`.
    engine::Quaternion Convert(const engine::Quaternion& rotation) const { return Mask(*this, rotation); }

    friend constexpr bool operator==(const AxisMask&, const AxisMask&) = default;

    template <class V>
    void Fields(V& v)
    {
        v("x", x);
        v("y", y);
        v("z", z);
    }

    bool x = false;
    bool y = false;
    bool z = false;

    static const AxisMask X;
    static const AxisMask Y;
    static const AxisMask Z;
    static const AxisMask ALL;
    /// Only the vertical axis: a copy of `Y`.
    static const AxisMask DEFAULT;
};

inline constexpr AxisMask AxisMask::X{true, false, false};
inline constexpr AxisMask AxisMask::Y{false, true, false};
inline constexpr AxisMask AxisMask::Z{false, false, true};
inline constexpr AxisMask AxisMask::ALL{true, true, true};
inline constexpr AxisMask AxisMask::DEFAULT = AxisMask::Y;

}  // namespace holms
