#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// Turns towards a target's rotation at a limited rate, softened by blending each frame halfway with the
/// rotation it stored the frame before.
class SmoothMimicRotation : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("turningRate", turningRate);
        v("_targetRotation", _targetRotation);
        v("_rotation", _rotation);
    }

    /// Degrees per second.
    float turningRate = 30.0f;
    engine::Ref<engine::Transform> _targetRotation;
    /// The rotation stored the frame before.
    engine::Quaternion _rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace holms
