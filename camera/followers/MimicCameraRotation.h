#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/math/AxisMask.h"

namespace holms
{
/// Takes the main camera's rotation, its Euler angles masked, every frame (late by default).
class MimicCameraRotation : public engine::Behaviour
{
public:
    void Update() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("isLateUpdate", isLateUpdate);
        v("rotationMask", rotationMask);
    }

    bool isLateUpdate = true;
    AxisMask rotationMask = AxisMask::ALL;

private:
    void Mimic();
};

}  // namespace holms
