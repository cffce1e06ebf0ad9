#pragma once

namespace holms
{
/// Registers the types of ui/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterUITypes();

}  // namespace holms
