#pragma once

namespace holms
{
/// Registers the types of rendering/lines/ that content files name.
void RegisterRenderingLinesTypes();

}  // namespace holms
