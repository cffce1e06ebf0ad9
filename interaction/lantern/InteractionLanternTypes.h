#pragma once

namespace holms
{
/// Registers the types of interaction/lantern/ that content files name.
void RegisterInteractionLanternTypes();

}  // namespace holms
