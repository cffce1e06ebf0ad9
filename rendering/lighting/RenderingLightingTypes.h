#pragma once

namespace holms
{
/// Registers the types of rendering/lighting/ that content files name.
void RegisterRenderingLightingTypes();

}  // namespace holms
