#pragma once

namespace holms
{
/// Registers the types of stagetime/holds/ that content files name.
void RegisterStageTimeHoldsTypes();

}  // namespace holms
