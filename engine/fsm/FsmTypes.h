#pragma once

namespace engine
{
/// Registers the state-machine components (`StateMachine`, `StateMachineGUI`) with the type registry.
void RegisterFsmTypes();

}  // namespace engine
