#pragma once

namespace holms
{
/// Registers the types of stagetime/audio/ that content files name.
void RegisterStageTimeAudioTypes();

}  // namespace holms
