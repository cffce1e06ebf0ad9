#pragma once

#include <string>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/shots/CameraShot.h"
#include "camera/shots/ICameraShotProvider.h"
#include "engine/core/Behaviour.h"

namespace holms
{
/// A shot placed in the scene, offered on its layer at `weight` while the component is enabled.
class CameraShotData : public engine::Behaviour, public ICameraShotProvider
{
public:
    CameraPriorityLayer priority() const override { return _priority; }
    bool GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight) override;
    std::string name() const override;

    /// Whether the component had a shot. A shot is a value here, so there always is one.
    bool Validate() const { return true; }
    CameraShot& CameraShotInfo() { return shotInfo; }

    template <class V>
    void Fields(V& v)
    {
        v("_priority", _priority);
        v("shotInfo", shotInfo);
        v("weight", weight);
    }

    CameraPriorityLayer _priority = CameraPriorityLayer::Default;
    CameraShot shotInfo;
    float weight = 0.0f;
};

}  // namespace holms
