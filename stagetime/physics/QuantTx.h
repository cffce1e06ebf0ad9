#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// A recorded world placement: position and rotation.
struct QuantTx
{
    QuantTx() = default;
    QuantTx(const engine::Vector3& position, const engine::Quaternion& rotation)
        : pos(position), rot(rotation)
    {
    }
    /// The transform's world placement now.
    explicit QuantTx(const engine::Transform& transform);
    /// The same; a missing transform gives the origin with no rotation.
    explicit QuantTx(const engine::Transform* transform);

    /// Linear in position, spherical in rotation; `ratio` is clamped to 0..1.
    static QuantTx Lerp(const QuantTx& a, const QuantTx& b, float ratio);

    template <class V>
    void Fields(V& v)
    {
        v("pos", pos);
        v("rot", rot);
    }

    engine::Vector3 pos = engine::Vector3(0.0f);
    engine::Quaternion rot = engine::QuaternionIdentity();
};

}  // namespace holms
