/*
 * Hands the scene listener role to the newest object through one static reference, switching off
 * the previous holder.
 */
#include "audio/listeners/SceneAudioListener.h"

#include "engine/audio/AudioListener.h"

namespace holms
{
void SceneAudioListener::Awake()
{
    engine::AudioListener* own = GetComponent<engine::AudioListener>();
    if (engine::AudioListener* previous = _last.Get())
    {
        if (!own)
            return;
        previous->SetEnabled(false);
    }
    _last.Reset(own);
}

}  // namespace holms
