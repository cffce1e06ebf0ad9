#pragma once

namespace holms
{
/// Registers the types of flow/map/ that content files name.
void RegisterFlowMapTypes();

}  // namespace holms
