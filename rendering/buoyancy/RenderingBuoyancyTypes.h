#pragma once

namespace holms
{
/// Registers the types of rendering/buoyancy/ that content files name.
void RegisterRenderingBuoyancyTypes();

}  // namespace holms
