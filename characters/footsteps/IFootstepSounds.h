#pragma once

#include "foundation/behaviours/RegisteredInterface.h"

namespace engine
{
class PhysicMaterial;
}

namespace holms
{
struct FootstepPhysicsSoundMapping;
struct JumpPhysicsSoundMapping;

/// Where footsteps, jumps and landings find the sound of the surface under a foot. The sound manager,
/// which holds the surface lists, registers itself while it is the live one.
class IFootstepSounds : public RegisteredInterface<IFootstepSounds>
{
public:
    virtual ~IFootstepSounds() = default;

    /// The first entry of the material; else the first entry without one (the default); else null. Valid
    /// until the lists change.
    virtual const FootstepPhysicsSoundMapping* GetFootstepPhysicsSoundMapping(
        const engine::PhysicMaterial* material) const = 0;
    virtual const JumpPhysicsSoundMapping* GetJumpPhysicsSoundMapping(
        const engine::PhysicMaterial* material) const = 0;
};

}  // namespace holms
