#pragma once

namespace holms
{
/// Registers the input folder's component types with the type registry.
void RegisterInputTypes();
}  // namespace holms
