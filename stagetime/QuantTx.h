#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// A world position and rotation: one recorded pose of a body.
struct QuantTx
{
    QuantTx() = default;
    QuantTx(const engine::Vector3& position, const engine::Quaternion& rotation)
        : pos(position), rot(rotation)
    {
    }
    /// The transform's world position and rotation.
    explicit QuantTx(const engine::Transform* transform);

    /// Position linearly, rotation spherically, `ratio` clamped to 0..1.
    static QuantTx Lerp(const QuantTx& a, const QuantTx& b, float ratio);

    template <class V>
    void Fields(V& v)
    {
        v("pos", pos);
        v("rot", rot);
    }

    engine::Vector3 pos{0.0f};
    engine::Quaternion rot = engine::QuaternionIdentity();
};

}  // namespace holms
