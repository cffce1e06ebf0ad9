#pragma once

namespace holms
{
/// Registers the types of characters/ghosts/ that content files name.
void RegisterCharacterGhostsTypes();

}  // namespace holms
