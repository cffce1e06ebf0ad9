#pragma once

namespace holms
{
/// Registers the types of rendering/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterRenderingTypes();

}  // namespace holms
