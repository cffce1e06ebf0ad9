#pragma once

namespace engine
{
/// Registers the state-machine components (`StateMachine`, `StateMachineGUI`) with the type registry,
/// and the package's own actions (`Wait`, `SendMessage`).
void RegisterFsmTypes();

}  // namespace engine
