#pragma once

namespace holms
{
/// Registers the types of characters/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterCharacterTypes();

}  // namespace holms
