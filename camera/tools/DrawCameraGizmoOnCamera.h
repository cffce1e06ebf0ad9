#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"

namespace holms
{
/// An editing aid: the editor draws the camera's frustum in this colour. Nothing at run time.
class DrawCameraGizmoOnCamera : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("cam", cam);
        v("gizmoColor", gizmoColor);
        v("drawEnabled", drawEnabled);
    }

    engine::Ref<engine::Camera> cam;
    engine::Color gizmoColor{1.0f, 0.0f, 1.0f, 1.0f};
    bool drawEnabled = true;
};

}  // namespace holms
