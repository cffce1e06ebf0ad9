#pragma once

namespace holms
{
/// Registers the types of audio/music/ that content files name.
void RegisterAudioMusicTypes();

}  // namespace holms
