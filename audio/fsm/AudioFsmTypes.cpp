/*
 * Registers nine state-machine actions so that content can name them; FsmCustomEventReceiver is
 * not among them, because the OnSoundGroupLoaded action adds that component to its owner itself.
 */
#include "audio/fsm/AudioFsmTypes.h"

#include "audio/fsm/OnSoundGroupLoaded.h"
#include "audio/fsm/SoundActions.h"
#include "audio/sfx/LanternSFXPlayer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"

namespace holms
{
void RegisterAudioFsmTypes()
{
    REGISTER_FSM_ACTION(OnSoundGroupLoaded);
    REGISTER_FSM_ACTION(SoundBankPlaySoundAdvanced);
    REGISTER_FSM_ACTION(SoundBankPlaySoundWithEventAdvanced);
    REGISTER_FSM_ACTION(SoundBankPlaylistChangePlaylist);
    REGISTER_FSM_ACTION(QZFsmPlayAudioClipAction);
    REGISTER_FSM_ACTION(TransitionToSnapshot);
    REGISTER_FSM_ACTION(GotoPreviousStateWhenUnpaused);
    REGISTER_FSM_ACTION(OverrideLanternSound);
    REGISTER_FSM_ACTION(GetInteractionSound);
}

}  // namespace holms
