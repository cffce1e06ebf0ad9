#pragma once

namespace holms
{
/// Registers the types of interaction/interactives/ that content files name.
void RegisterInteractionInteractivesTypes();

}  // namespace holms
