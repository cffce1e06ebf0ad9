#pragma once

namespace holms
{
/// Registers the types of camera/director/ that content files name.
void RegisterCameraDirectorTypes();

}  // namespace holms
