#pragma once

namespace holms
{
/// Registers the types of ui/share/ that content files name.
void RegisterUIShareTypes();

}  // namespace holms
