#pragma once

namespace holms
{
/// Registers the types of characters/animation/ that content files name.
void RegisterCharacterAnimationTypes();

}  // namespace holms
