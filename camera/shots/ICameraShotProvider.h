#pragma once

#include <string>

#include "camera/director/CameraPriorityLayer.h"
#include "camera/shots/CameraShot.h"

namespace holms
{
/// A scene component that offers the camera director a shot on one priority layer.
class ICameraShotProvider
{
public:
    virtual ~ICameraShotProvider() = default;

    /// The layer the provider contributes to.
    virtual CameraPriorityLayer priority() const = 0;
    /// True when the provider contributes this frame, with its shot and its weight (above 0 whenever it
    /// answers true).
    virtual bool GetActiveShotWeight(CameraShot::SnapShot& shot, float& weight) = 0;
    /// For display: the scene object's name for components.
    virtual std::string name() const = 0;
};

}  // namespace holms
