#pragma once

namespace holms
{
/// Registers the types of interaction/beacons/ that content files name.
void RegisterInteractionBeaconsTypes();

}  // namespace holms
