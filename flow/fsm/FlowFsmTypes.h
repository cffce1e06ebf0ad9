#pragma once

namespace holms
{
/// Registers the game's state-machine actions with the action registry, and `CheckFsmVariables` with
/// the type registry.
void RegisterFlowFsmTypes();

}  // namespace holms
