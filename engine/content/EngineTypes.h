#pragma once

namespace engine
{
/// Registers the engine's own component and data-asset types that content files name (colliders,
/// cameras, renderers, sound, UI, the state machines, ...). The game calls it before its own folders'
/// registrations; calling it again is harmless.
void RegisterEngineTypes();

}  // namespace engine
