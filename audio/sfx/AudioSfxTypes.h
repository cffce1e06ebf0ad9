#pragma once

namespace holms
{
/// Registers the types of audio/sfx/ that content files name.
void RegisterAudioSfxTypes();

}  // namespace holms
