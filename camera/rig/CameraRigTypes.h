#pragma once

namespace holms
{
/// Registers the types of camera/rig/ that content files name.
void RegisterCameraRigTypes();

}  // namespace holms
