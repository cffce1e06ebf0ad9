#pragma once

namespace holms
{
/// Registers the types of camera/followers/ that content files name.
void RegisterCameraFollowersTypes();

}  // namespace holms
