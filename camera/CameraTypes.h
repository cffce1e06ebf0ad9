#pragma once

namespace holms
{
/// Registers the types of camera/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterCameraTypes();

}  // namespace holms
