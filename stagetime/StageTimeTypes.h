#pragma once

namespace holms
{
/// Registers the types of stagetime/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterStageTimeTypes();

}  // namespace holms
