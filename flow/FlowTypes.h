#pragma once

namespace holms
{
/// Registers the types of flow/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterFlowTypes();

}  // namespace holms
