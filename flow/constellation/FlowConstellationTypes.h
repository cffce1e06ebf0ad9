#pragma once

namespace holms
{
/// Registers the types of flow/constellation/ that content files name.
void RegisterFlowConstellationTypes();

}  // namespace holms
