#pragma once

namespace holms
{
/// Registers the types of ui/hud/ that content files name.
void RegisterUIHudTypes();

}  // namespace holms
