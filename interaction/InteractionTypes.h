#pragma once

namespace holms
{
/// Registers the component types of interaction/ with the engine's type registry.
void RegisterInteractionTypes();

}  // namespace holms
