#pragma once

namespace holms
{
/// Registers the types of stagetime/effects/ that content files name.
void RegisterStageTimeEffectsTypes();

}  // namespace holms
