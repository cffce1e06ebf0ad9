#pragma once

namespace holms
{
/// Registers the component types of ui/, and the engine's UI components, with the engine's type
/// registry.
void RegisterUITypes();

}  // namespace holms
