#pragma once

namespace holms
{
/// Registers the types of camera/settings/ that content files name.
void RegisterCameraSettingsTypes();

}  // namespace holms
