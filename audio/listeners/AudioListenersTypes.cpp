/*
 * Enters the listener behaviours in the type registry in one call; a further component of this
 * folder needs its own line here before content can name it.
 */
#include "audio/listeners/AudioListenersTypes.h"

#include "audio/listeners/AudioListenerManager.h"
#include "audio/listeners/RegisteredAudioListener.h"
#include "audio/listeners/SceneAudioListener.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/animation/MimicTransform.h"

namespace holms
{
void RegisterAudioListenersTypes()
{
    REGISTER_COMPONENT(AudioListenerManager);
    REGISTER_COMPONENT(RegisteredAudioListener);
    REGISTER_COMPONENT(SceneAudioListener);
}

}  // namespace holms
