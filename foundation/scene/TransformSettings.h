#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
/// A position, rotation and scale that designers set, stored in scene data.
class TransformSettings
{
public:
    TransformSettings() = default;
    TransformSettings(const engine::Vector3& _position, const engine::Quaternion& _rotation,
                      const engine::Vector3& _scale)
        : position(_position), rotation(_rotation), scale(_scale)
    {
    }

    template <class V>
    void Fields(V& v)
    {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }

    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
};

}  // namespace holms
