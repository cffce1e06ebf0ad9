#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// A billboard: late every frame it turns to face the main camera (or an override), by default with its
/// back, so that a quad's front shows. Each time it is enabled it blends in from the rotation it had
/// at its start over `blendTime`.
class LookAtCamera : public engine::Behaviour
{
public:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("flip", flip);
        v("executeInEditMode", executeInEditMode);
        v("cameraOverride", cameraOverride);
        v("blendTime", blendTime);
    }

    /// Face the camera with the front instead of the back.
    bool flip = false;
    bool executeInEditMode = true;
    /// Faced instead of the main camera when set.
    engine::Ref<engine::Transform> cameraOverride;
    /// Seconds.
    float blendTime = 0.0f;
    /// The rotation at start, which every blend begins from.
    std::optional<engine::Quaternion> blendStartRotation;
    float blendTimer = 0.0f;
    /// The main camera's transform, kept once found.
    engine::Ref<engine::Transform> _trackingTransform;

private:
    const engine::Transform* FindTracked();
};

}  // namespace holms
