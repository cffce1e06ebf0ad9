#pragma once

namespace holms
{
/// Registers the types of stagetime/objects/ that content files name.
void RegisterStageTimeObjectsTypes();

}  // namespace holms
