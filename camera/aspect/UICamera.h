#pragma once

#include "engine/render/Camera.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace holms
{
/// Marks the camera that draws the game's UI.
class UICamera : public SingletonBehaviour<UICamera>
{
public:
    /// The camera on this object; null without one.
    engine::Camera* Camera() const { return GetComponent<engine::Camera>(); }

    /// The UI camera's aspect; 0 when there is no UI camera.
    static float GetAspect();
};

}  // namespace holms
