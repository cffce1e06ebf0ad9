#pragma once

namespace holms
{
/// Registers the types of ui/panels/ that content files name.
void RegisterUIPanelsTypes();

}  // namespace holms
