#pragma once

namespace holms
{
/// Registers the component and data-asset types of flow/ with the engine's type registry.
void RegisterFlowTypes();

}  // namespace holms
