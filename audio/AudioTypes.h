#pragma once

namespace holms
{
/// Registers the audio components and the mixer asset with the type registry.
void RegisterAudioTypes();

}  // namespace holms
