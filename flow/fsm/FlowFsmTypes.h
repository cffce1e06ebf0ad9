#pragma once

namespace holms
{
/// Registers the types of flow/fsm/ that content files name.
void RegisterFlowFsmTypes();

}  // namespace holms
