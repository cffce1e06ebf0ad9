#pragma once

namespace holms
{
/// Registers the types of stagetime/clock/ that content files name.
void RegisterStageTimeClockTypes();

}  // namespace holms
