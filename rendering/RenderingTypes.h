#pragma once

namespace holms
{
/// Registers the component and data-asset types of rendering/ with the engine's type registry.
void RegisterRenderingTypes();
/// The second and third parts of those registrations, in the same order, which `RegisterRenderingTypes`
/// ends by calling: files of their own, since making the readers, writers and factories of a hundred
/// and fifty types took one file over 20 s to compile, and two halves over 15 s each.
void RegisterLightingAndMaterialTypes();
void RegisterMoreRenderingTypes();

}  // namespace holms
