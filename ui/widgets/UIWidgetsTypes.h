#pragma once

namespace holms
{
/// Registers the types of ui/widgets/ that content files name.
void RegisterUIWidgetsTypes();

}  // namespace holms
