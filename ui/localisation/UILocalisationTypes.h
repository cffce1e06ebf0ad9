#pragma once

namespace holms
{
/// Registers the types of ui/localisation/ that content files name.
void RegisterUILocalisationTypes();

}  // namespace holms
