#pragma once

namespace holms
{
/// Registers the types of characters/wisps/ that content files name.
void RegisterCharacterWispsTypes();

}  // namespace holms
