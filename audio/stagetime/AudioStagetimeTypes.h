#pragma once

namespace holms
{
/// Registers the types of audio/stagetime/ that content files name.
void RegisterAudioStagetimeTypes();

}  // namespace holms
