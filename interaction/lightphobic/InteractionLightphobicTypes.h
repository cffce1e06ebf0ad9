#pragma once

namespace holms
{
/// Registers the types of interaction/lightphobic/ that content files name.
void RegisterInteractionLightphobicTypes();

}  // namespace holms
