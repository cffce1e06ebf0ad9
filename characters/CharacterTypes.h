#pragma once

namespace holms
{
/// Registers the component and data-asset types of characters/ with the engine's type registry.
void RegisterCharacterTypes();

}  // namespace holms
