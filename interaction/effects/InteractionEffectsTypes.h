#pragma once

namespace holms
{
/// Registers the types of interaction/effects/ that content files name.
void RegisterInteractionEffectsTypes();

}  // namespace holms
