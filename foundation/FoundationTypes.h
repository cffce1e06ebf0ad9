#pragma once

namespace holms
{
/// Registers the types of foundation/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterFoundationTypes();

}  // namespace holms
