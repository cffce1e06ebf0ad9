#pragma once

namespace holms
{
/// Registers the types of foundation/scene/ that content files name.
void RegisterFoundationSceneTypes();

}  // namespace holms
