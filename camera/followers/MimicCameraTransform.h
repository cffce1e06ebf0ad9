#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/math/AxisMask.h"

namespace holms
{
/// Takes the main camera's position on the masked axes, every frame (late by default); the other axes
/// keep the object's own.
class MimicCameraTransform : public engine::Behaviour
{
public:
    void Update() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("isLateUpdate", isLateUpdate);
        v("posMask", posMask);
    }

    bool isLateUpdate = true;
    AxisMask posMask = AxisMask::ALL;

private:
    void Mimic();
};

}  // namespace holms
