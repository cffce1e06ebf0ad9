#pragma once

#include <string>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/shots/ICameraShotProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
class TimelineCameraSnapshots;

/// Offers a key-framed timeline's shot, at the current time of the timeline's clock, on a layer.
class TimelineCameraShotProvider : public engine::Behaviour, public ICameraShotProvider
{
public:
    CameraPriorityLayer priority() const override { return _priority; }
    bool GetActiveShotWeight(CameraShot::SnapShot& shot, float& outWeight) override;
    std::string name() const override;

    template <class V>
    void Fields(V& v)
    {
        v("_priority", _priority);
        v("weight", weight);
        v("timeline", timeline);
    }

    CameraPriorityLayer _priority = CameraPriorityLayer::Default;
    float weight = 0.0f;
    engine::Ref<TimelineCameraSnapshots> timeline;
};

}  // namespace holms
