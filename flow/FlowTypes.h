#pragma once

namespace holms
{
/// Registers the flow folder's types with the type registry.
void RegisterFlowTypes();
}  // namespace holms
