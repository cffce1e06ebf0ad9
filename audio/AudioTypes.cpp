/*
 * Enters three components into the type registry and then calls the registration functions of five
 * sub-folders, so a single call covers them together; a further component of this folder needs its
 * own line here.
 */
#include "audio/AudioTypes.h"

#include "audio/AddOptionsVolumeSlider.h"
#include "audio/AudioManager.h"
#include "audio/fsm/AudioFsmTypes.h"
#include "audio/listeners/AudioListenersTypes.h"
#include "audio/music/AudioMusicTypes.h"
#include "audio/sfx/AudioSfxTypes.h"
#include "audio/stagetime/AudioStagetimeTypes.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterAudioTypes()
{
    REGISTER_COMPONENT(AddOptionsVolumeSlider);
    REGISTER_COMPONENT(MenuUIVolumeSlider);
    REGISTER_COMPONENT(AudioManager);
    RegisterAudioFsmTypes();
    RegisterAudioListenersTypes();
    RegisterAudioMusicTypes();
    RegisterAudioSfxTypes();
    RegisterAudioStagetimeTypes();
}

}  // namespace holms
