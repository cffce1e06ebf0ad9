#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicMaterial.h"

namespace holms
{
/// The footstep sound of a surface; the entry without a material is the default.
struct FootstepPhysicsSoundMapping
{
    template <class V>
    void Fields(V& v)
    {
        v("physicMaterial", physicMaterial);
        v("forwardsFootstep", forwardsFootstep);
    }

    engine::Ref<engine::PhysicMaterial> physicMaterial;
    /// Sound-group name.
    std::string forwardsFootstep;
};

}  // namespace holms
