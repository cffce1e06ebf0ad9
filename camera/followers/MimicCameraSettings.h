#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Camera;
}

namespace holms
{
/// Gives the camera on its own object the projection of another camera, late every frame.
class MimicCameraSettings : public engine::Behaviour
{
public:
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("ignoreClip", ignoreClip);
    }

    engine::Ref<engine::Camera> target;
    /// Keep this camera's own near and far clip planes.
    bool ignoreClip = false;
};

}  // namespace holms
