#pragma once

namespace holms
{
/// Registers the types of rendering/animators/ that content files name.
void RegisterRenderingAnimatorsTypes();

}  // namespace holms
