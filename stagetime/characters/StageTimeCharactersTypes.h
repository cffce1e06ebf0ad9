#pragma once

namespace holms
{
/// Registers the types of stagetime/characters/ that content files name.
void RegisterStageTimeCharactersTypes();

}  // namespace holms
