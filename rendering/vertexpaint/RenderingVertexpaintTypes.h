#pragma once

namespace holms
{
/// Registers the types of rendering/vertexpaint/ that content files name.
void RegisterRenderingVertexpaintTypes();

}  // namespace holms
