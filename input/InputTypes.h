#pragma once

namespace holms
{
/// Registers the types of input/ that content files name.
void RegisterInputTypes();

}  // namespace holms
