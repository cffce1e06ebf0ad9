#pragma once

namespace holms
{
/// Registers the platform folder's stored types with the content layer.
void RegisterPlatformTypes();

}  // namespace holms
