/*
 * Holds one local placement as plain values, built from defaults, from three given parts or from a
 * live transform, and hands the parts to a visitor by name. It keeps no link to the transform it
 * was read from.
 */
#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
class Transform;
}

namespace holms
{
/// A local position, rotation and scale, by value.
struct TRS
{
    TRS() = default;
    TRS(const engine::Vector3& pos, const engine::Quaternion& rot, const engine::Vector3& scale)
        : _position(pos), _rotation(rot), _scale(scale)
    {
    }
    /// The transform's local position, rotation and scale.
    explicit TRS(const engine::Transform& tx);

    // The accessors return references into this object, so a caller must not keep one longer than
    // the object lives.
    const engine::Vector3& position() const { return _position; }
    const engine::Quaternion& rotation() const { return _rotation; }
    const engine::Vector3& scale() const { return _scale; }

    template <class V>
    void Fields(V& v)
    {
        v("_position", _position);
        v("_rotation", _rotation);
        v("_scale", _scale);
    }

    engine::Vector3 _position{0.0f, 0.0f, 0.0f};
    engine::Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _scale{1.0f, 1.0f, 1.0f};
};

}  // namespace holms
