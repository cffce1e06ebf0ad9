#pragma once

namespace holms
{
/// Registers the types of rendering/effects/ that content files name.
void RegisterRenderingEffectsTypes();

}  // namespace holms
