/*
 * Checks twice before each use of the voice: whether a result is held, and whether the voice it
 * refers to still exists.
 */
#include "audio/sfx/HeldVoice.h"

#include "engine/audio/SoundGroupVariation.h"

namespace holms
{
bool HeldVoice::HasVoice() const
{
    return held && held->ActingVariation.Get();
}

void HeldVoice::Stop()
{
    if (held)
    {
        if (engine::SoundGroupVariation* voice = held->ActingVariation.Get())
            voice->Stop();
    }
    // Cleared even without a live voice, so IsHeld is false afterwards.
    held.reset();
}

void HeldVoice::SetVolume(float fraction) const
{
    if (held)
    {
        if (engine::SoundGroupVariation* voice = held->ActingVariation.Get())
            voice->AdjustVolume(fraction);
    }
}

}  // namespace holms
