#pragma once

namespace holms
{
/// Registers the component and data-asset types of stagetime/ with the engine's type registry.
void RegisterStageTimeTypes();

}  // namespace holms
