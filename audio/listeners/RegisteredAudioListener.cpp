/*
 * Passes the live role between listeners through two static references shared by all instances,
 * switching one listener off and another on.
 */
#include "audio/listeners/RegisteredAudioListener.h"

#include "engine/audio/AudioListener.h"

namespace holms
{
void RegisteredAudioListener::Awake()
{
    engine::AudioListener* own = mine.Get();
    engine::AudioListener* live = _current.Get();
    // A listener that is already current must not be recorded as its own predecessor.
    if (live && live != own)
    {
        live->SetEnabled(false);
        _last.Reset(live);
    }
    if (own)
        own->SetEnabled(true);
    _current.Reset(own);
}

void RegisteredAudioListener::OnDestroy()
{
    if (engine::AudioListener* own = mine.Get())
        own->SetEnabled(false);
    _current = _last;
    if (engine::AudioListener* previous = _current.Get())
        previous->SetEnabled(true);
}

}  // namespace holms
