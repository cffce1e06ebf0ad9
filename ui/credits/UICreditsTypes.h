#pragma once

namespace holms
{
/// Registers the types of ui/credits/ that content files name.
void RegisterUICreditsTypes();

}  // namespace holms
