#pragma once

namespace holms
{
/// Registers the foundation's component and data-asset types that content files name.
void RegisterFoundationTypes();

}  // namespace holms
