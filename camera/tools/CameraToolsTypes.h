#pragma once

namespace holms
{
/// Registers the types of camera/tools/ that content files name.
void RegisterCameraToolsTypes();

}  // namespace holms
