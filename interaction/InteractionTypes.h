#pragma once

namespace holms
{
/// Registers the component types of interaction/ with the engine's type registry.
void RegisterInteractionTypes();
/// The second half of those registrations, in the same order, which `RegisterInteractionTypes` ends by
/// calling: a file of its own, since making the readers, writers and factories of a hundred types took
/// one file over 20 s to compile.
void RegisterMoreInteractionTypes();

}  // namespace holms
