#pragma once

namespace holms
{
/// Registers the component and data-asset types of flow/ with the engine's type registry.
void RegisterFlowTypes();
/// The second half of those registrations, in the same order, which `RegisterFlowTypes` ends by
/// calling: a file of its own, since making the readers, writers and factories of a hundred types took
/// one file over 20 s to compile.
void RegisterMoreFlowTypes();

}  // namespace holms
