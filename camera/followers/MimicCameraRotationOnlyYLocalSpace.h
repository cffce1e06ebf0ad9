#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine
{
class Camera;
}

namespace holms
{
/// Turns the object about its parent's up axis only, so that it faces the main camera as far as that
/// turn allows, every frame (late by default).
class MimicCameraRotationOnlyYLocalSpace : public engine::Behaviour
{
public:
    void Update() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("isLateUpdate", isLateUpdate);
        v("_camera", _camera);
    }

    bool isLateUpdate = true;
    /// The main camera, found and kept when not set.
    engine::Ref<engine::Camera> _camera;

private:
    void Mimic();
};

}  // namespace holms
