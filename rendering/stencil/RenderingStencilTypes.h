#pragma once

namespace holms
{
/// Registers the types of rendering/stencil/ that content files name.
void RegisterRenderingStencilTypes();

}  // namespace holms
