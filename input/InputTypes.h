#pragma once

namespace holms
{
/// Registers the component and data-asset types of input/ with the engine's type registry.
void RegisterInputTypes();

}  // namespace holms
