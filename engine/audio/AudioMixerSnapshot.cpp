/*
 * Asks the owning mixer to blend to this snapshot alone, at weight 1.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"

namespace engine
{
void AudioMixerSnapshot::TransitionTo(float timeToReach)
{
    if (audioMixer)
        audioMixer->TransitionToSnapshots({this}, {1.0f}, timeToReach);
}

}  // namespace engine
