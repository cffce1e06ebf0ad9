#pragma once

namespace holms
{
/// Registers the types of stagetime/animation/ that content files name.
void RegisterStageTimeAnimationTypes();

}  // namespace holms
