#pragma once

namespace holms
{
/// Registers the types of camera/aspect/ that content files name.
void RegisterCameraAspectTypes();

}  // namespace holms
