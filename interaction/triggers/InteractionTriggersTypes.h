#pragma once

namespace holms
{
/// Registers the types of interaction/triggers/ that content files name.
void RegisterInteractionTriggersTypes();

}  // namespace holms
