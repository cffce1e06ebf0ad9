#pragma once

namespace holms
{
/// Registers the component types of ui/, and the engine's UI components, with the engine's type
/// registry.
void RegisterUITypes();
/// The second half of those registrations, in the same order, which `RegisterUITypes` ends by
/// calling: a file of its own, since making the readers, writers and factories of a hundred types took
/// one file over 20 s to compile.
void RegisterMoreUITypes();

}  // namespace holms
