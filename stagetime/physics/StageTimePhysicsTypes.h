#pragma once

namespace holms
{
/// Registers the types of stagetime/physics/ that content files name.
void RegisterStageTimePhysicsTypes();

}  // namespace holms
