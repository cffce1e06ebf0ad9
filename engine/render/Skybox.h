#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine
{
/// A camera's own sky: its material wins over the render settings' sky for that camera.
class Skybox : public Behaviour
{
public:
    Material* GetMaterial() const { return material.Get(); }
    void SetMaterial(Material* value) { material = value; }

    template <class V>
    void Fields(V& v)
    {
        v("material", material);
    }

    Ref<Material> material;
};

}  // namespace engine
