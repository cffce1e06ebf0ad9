#pragma once

namespace holms
{
/// Registers the types of rendering/quality/ that content files name.
void RegisterRenderingQualityTypes();

}  // namespace holms
