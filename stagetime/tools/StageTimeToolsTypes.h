#pragma once

namespace holms
{
/// Registers the types of stagetime/tools/ that content files name.
void RegisterStageTimeToolsTypes();

}  // namespace holms
