#pragma once

namespace holms
{
/// Registers the types of stagetime/particles/ that content files name.
void RegisterStageTimeParticlesTypes();

}  // namespace holms
