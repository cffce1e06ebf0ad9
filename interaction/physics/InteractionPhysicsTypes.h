#pragma once

namespace holms
{
/// Registers the types of interaction/physics/ that content files name.
void RegisterInteractionPhysicsTypes();

}  // namespace holms
