#pragma once

namespace holms
{
/// Registers the types of audio/listeners/ that content files name.
void RegisterAudioListenersTypes();

}  // namespace holms
