#pragma once

namespace holms
{
/// Registers the types of audio/ that content files name: those of its root here, then each
/// sub-folder's.
void RegisterAudioTypes();

}  // namespace holms
