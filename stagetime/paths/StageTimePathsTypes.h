#pragma once

namespace holms
{
/// Registers the types of stagetime/paths/ that content files name.
void RegisterStageTimePathsTypes();

}  // namespace holms
