#pragma once

namespace holms
{
/// Registers the component and data-asset types of rendering/ with the engine's type registry.
void RegisterRenderingTypes();
/// The second half of those registrations, in the same order, which `RegisterRenderingTypes` ends by
/// calling: a file of its own, since making the readers, writers and factories of a hundred types took
/// one file over 20 s to compile.
void RegisterMoreRenderingTypes();

}  // namespace holms
