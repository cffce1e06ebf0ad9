#pragma once

namespace holms
{
/// Registers the types of rendering/outline/ that content files name.
void RegisterRenderingOutlineTypes();

}  // namespace holms
