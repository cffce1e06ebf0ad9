#pragma once

namespace holms
{
/// Registers the types of audio/fsm/ that content files name.
void RegisterAudioFsmTypes();

}  // namespace holms
