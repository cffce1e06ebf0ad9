#pragma once

namespace holms
{
/// Registers the types of camera/shots/ that content files name.
void RegisterCameraShotsTypes();

}  // namespace holms
