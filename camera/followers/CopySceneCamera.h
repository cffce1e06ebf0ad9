#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
class Camera;
}

namespace holms
{
/// Lets an object stand where a camera stands, under its own parent.
class CopySceneCamera : public engine::Behaviour
{
public:
    /// When this component is active and enabled and the camera exists: the camera's world position
    /// and rotation, and its world scale as the local scale.
    void TrackCamera(const engine::Camera* camera);
};

}  // namespace holms
