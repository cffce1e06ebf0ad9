#pragma once

namespace holms
{
/// Registers the types of interaction/elementals/ that content files name.
void RegisterInteractionElementalsTypes();

}  // namespace holms
