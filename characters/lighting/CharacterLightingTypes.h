#pragma once

namespace holms
{
/// Registers the types of characters/lighting/ that content files name.
void RegisterCharacterLightingTypes();

}  // namespace holms
