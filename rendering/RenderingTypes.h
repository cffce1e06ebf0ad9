#pragma once

namespace holms
{
/// Registers the component and data-asset types of rendering/ with the engine's type registry.
void RegisterRenderingTypes();

}  // namespace holms
