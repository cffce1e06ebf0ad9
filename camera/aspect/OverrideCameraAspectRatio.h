#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"

namespace holms
{
/// Holds a camera at the aspect of the screen, of the texture it renders to, or a fixed one, and
/// optionally at a fixed field of view.
class OverrideCameraAspectRatio : public engine::Behaviour
{
public:
    enum class OverrideAspectRatio : int32_t
    {
        ScreenAspect = 0,
        TextureAspect = 1,
        Custom = 2,
    };

    void Start() override;
    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("type", type);
        v("customAspect", customAspect);
        v("overrideFOV", overrideFOV);
        v("fov", fov);
    }

    /// Taken from its object at start.
    engine::Ref<engine::Camera> cam;
    OverrideAspectRatio type = OverrideAspectRatio::ScreenAspect;
    /// Width and height.
    engine::Vector2 customAspect{16.0f, 9.0f};
    bool overrideFOV = false;
    float fov = 60.0f;
};
ENUM_NAMES(OverrideCameraAspectRatio::OverrideAspectRatio, ScreenAspect, TextureAspect, Custom)

}  // namespace holms
