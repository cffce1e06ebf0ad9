#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "foundation/behaviours/SingletonResource.h"

namespace holms
{
/// The debug tools' free camera, found in the scenes or made from its blueprint. It only holds the
/// camera; nothing drives it at run time.
class DebugCamera : public SingletonResource<DebugCamera>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("camera", camera);
    }

    engine::Ref<engine::Camera> camera;
};

}  // namespace holms
