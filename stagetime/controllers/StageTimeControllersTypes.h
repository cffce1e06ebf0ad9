#pragma once

namespace holms
{
/// Registers the types of stagetime/controllers/ that content files name.
void RegisterStageTimeControllersTypes();

}  // namespace holms
