#pragma once

namespace holms
{
/// Registers the types of flow/controls/ that content files name.
void RegisterFlowControlsTypes();

}  // namespace holms
