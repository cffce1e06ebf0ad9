#pragma once

namespace holms
{
/// Registers the types of platform/ that content files name.
void RegisterPlatformTypes();

}  // namespace holms
