#pragma once

namespace holms
{
/// Registers the types of characters/ik/ that content files name.
void RegisterCharacterIkTypes();

}  // namespace holms
