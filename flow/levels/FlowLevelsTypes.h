#pragma once

namespace holms
{
/// Registers the types of flow/levels/ that content files name.
void RegisterFlowLevelsTypes();

}  // namespace holms
