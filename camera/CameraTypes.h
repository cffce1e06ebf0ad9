#pragma once

namespace holms
{
/// Registers the component and data-asset types of camera/ with the engine's type registry.
void RegisterCameraTypes();

}  // namespace holms
