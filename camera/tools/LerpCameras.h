#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace holms
{
/// An editing aid naming a camera to blend toward. Nothing at run time.
class LerpCameras : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("targetCamera", targetCamera);
    }

    engine::Ref<engine::Camera> targetCamera;
};

}  // namespace holms
