#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

namespace holms
{
/// The jump and landing sounds of a surface; the entry without a material is the default.
struct JumpPhysicsSoundMapping
{
    template <class V>
    void Fields(V& v)
    {
        v("physicMaterial", physicMaterial);
        v("jump", jump);
        v("land", land);
    }

    engine::Ref<engine::PhysicMaterial> physicMaterial;
    /// Sound-group names.
    std::string jump;
    std::string land;
};

}  // namespace holms
