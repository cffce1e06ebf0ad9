#pragma once

namespace holms
{
/// Registers the types of ui/options/ that content files name.
void RegisterUIOptionsTypes();

}  // namespace holms
