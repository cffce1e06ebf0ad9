#pragma once

namespace holms
{
/// Registers the types of rendering/materials/ that content files name.
void RegisterRenderingMaterialsTypes();

}  // namespace holms
