#pragma once

namespace holms
{
/// Registers the types of flow/scenes/ that content files name.
void RegisterFlowScenesTypes();

}  // namespace holms
