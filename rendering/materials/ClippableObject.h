#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace holms
{
/// Hands a clipping plane's position and normal to the shader of its object's renderer every frame.
class ClippableObject : public engine::Behaviour
{
public:
    void Start() override;
    /// While a plane is set: "_planePos" = its world position, "_planeNorm" = its up direction (both
    /// with w 0), in a fresh block given to the renderer.
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("clippingPlane", clippingPlane);
    }

    engine::Ref<engine::Transform> clippingPlane;

private:
    std::unique_ptr<engine::MaterialPropertyBlock> props;
};

}  // namespace holms
