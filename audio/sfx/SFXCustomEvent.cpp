/*
 * Passes the stored event name and the given transform straight to the sound bank.
 */
#include "audio/sfx/SFXCustomEvent.h"

#include "engine/audio/SoundBank.h"

namespace holms
{
void SFXCustomEvent::Play(engine::Transform* transform) const
{
    engine::SoundBank::FireCustomEvent(fireSoundBankEvent, transform);
}

}  // namespace holms
