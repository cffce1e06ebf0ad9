#pragma once

namespace holms
{
/// Registers the audio components, the sound content (clips, sources, groups and voices) and the mixer
/// asset with the type registry.
void RegisterAudioTypes();

}  // namespace holms
