#pragma once

namespace holms
{
/// Registers the types of characters/jumper/ that content files name.
void RegisterCharacterJumperTypes();

}  // namespace holms
