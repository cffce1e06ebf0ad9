#pragma once

namespace holms
{
/// Registers the component and data-asset types of stagetime/ with the engine's type registry.
void RegisterStageTimeTypes();
/// The second half of those registrations, in the same order, which `RegisterStageTimeTypes` ends by
/// calling: a file of its own, since making the readers, writers and factories of a hundred types took
/// one file over 20 s to compile.
void RegisterMoreStageTimeTypes();

}  // namespace holms
