#pragma once

#include "camera/director/CameraPriorityLayer.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// Writes an (animated) weight into one of the director's layers every frame.
class SetCameraLayerWeight : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("priorityLayer", priorityLayer);
        v("layerWeight", layerWeight);
    }

    CameraPriorityLayer priorityLayer = CameraPriorityLayer::Default;
    float layerWeight = 0.0f;
};

}  // namespace holms
