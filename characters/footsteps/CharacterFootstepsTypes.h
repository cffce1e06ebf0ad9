#pragma once

namespace holms
{
/// Registers the types of characters/footsteps/ that content files name.
void RegisterCharacterFootstepsTypes();

}  // namespace holms
