#pragma once

namespace holms
{
/// Registers the types of interaction/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterInteractionTypes();

}  // namespace holms
