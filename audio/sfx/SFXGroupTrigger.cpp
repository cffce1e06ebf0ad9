/*
 * Turns a configured action into one sound-bank call, either for the whole group or for one
 * transform's voices. Both firing methods first ask SoundEffectsActive, then switch on the action;
 * they keep no handle to what they start, so a later stop has to name the group again.
 */
#include "audio/sfx/SFXGroupTrigger.h"

#include "audio/AudioManager.h"
#include "engine/audio/SoundBank.h"

namespace holms
{
namespace
{
/// Muting silences new sounds only: a stop, pause or fade sent while muted still reaches the group, so
/// that a loop stopped during the mute stays stopped after it.
bool SoundEffectsActive(SFXEventType action)
{
    const AudioManager* manager = AudioManager::instance();
    // While muted, Play gives false but Stop gives true; without a manager both give false, and
    // the null test has to come first because the mute state is read through that pointer.
    return manager && (action != SFXEventType::Play || !manager->SFXMuted());
}
}  // namespace

void SFXGroupTrigger::Fire() const
{
    if (!SoundEffectsActive(action))
        return;
    switch (action)
    {
        case SFXEventType::Play:
            engine::SoundBank::PlaySoundAndForget(groupname, playVolume);
            break;
        case SFXEventType::Pause:
            engine::SoundBank::PauseSoundGroup(groupname);
            break;
        case SFXEventType::Stop:
            engine::SoundBank::StopAllOfSound(groupname);
            break;
        case SFXEventType::FadeOut:
            // The fade time matters for this action alone, as playVolume does for Play.
            engine::SoundBank::FadeOutAllOfSound(groupname, timeToUseForFade);
            break;
    }
}

void SFXGroupTrigger::FireWithTransform(engine::Transform* transform) const
{
    if (!SoundEffectsActive(action))
        return;
    switch (action)
    {
        case SFXEventType::Play:
            engine::SoundBank::PlaySound3DFollowTransform(groupname, transform, playVolume);
            break;
        case SFXEventType::Pause:
            engine::SoundBank::PauseSoundGroupOfTransform(transform, groupname);
            break;
        case SFXEventType::Stop:
            engine::SoundBank::StopSoundGroupOfTransform(transform, groupname);
            break;
        case SFXEventType::FadeOut:
            engine::SoundBank::FadeOutSoundGroupOfTransform(transform, groupname, timeToUseForFade);
            break;
    }
}

}  // namespace holms
