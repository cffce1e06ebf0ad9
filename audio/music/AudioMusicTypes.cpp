/*
 * Makes the music and ambience behaviours known to the engine in two steps. The first part
 * registers the component types, so that content can create them. The second part binds message
 * names to member functions of three of those types, so that a message sent by name ends in a
 * direct method call. Nothing is kept here between calls, and the function has no guard against
 * being run twice.
 */
#include "audio/music/AudioMusicTypes.h"

#include "audio/music/ConstellationMusic.h"
#include "audio/music/CrossFadeAudioOnSceneChange.h"
#include "audio/music/HolmMusicAndAmbience.h"
#include "audio/music/HolmWithSnapshotMusicAndAmbience.h"
#include "audio/music/IntroMusicAndAmbience.h"
#include "audio/music/IntroSFXEventPlayer.h"
#include "audio/music/MapMusic.h"
#include "audio/music/OutroMapMusicAndAmbience.h"
#include "audio/music/OutroMusicAndAmbience.h"
#include "audio/music/OutroStartSnapshotMusic.h"
#include "audio/music/RadioHolmMusicAndAmbience.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Messages.h"
#include "ui/widgets/PressAndHoldButton.h"

namespace holms
{
void RegisterAudioMusicTypes()
{
    REGISTER_COMPONENT(HolmMusicAndAmbience);
    REGISTER_COMPONENT(HolmWithSnapshotMusicAndAmbience);
    REGISTER_COMPONENT(RadioHolmMusicAndAmbience);
    REGISTER_COMPONENT(OutroStartSnapshotMusic);
    REGISTER_COMPONENT(IntroMusicAndAmbience);
    REGISTER_COMPONENT(IntroSFXEventPlayer);
    REGISTER_COMPONENT(OutroMusicAndAmbience);
    REGISTER_COMPONENT(OutroMapMusicAndAmbience);
    REGISTER_COMPONENT(CrossFadeAudioOnSceneChange);
    REGISTER_COMPONENT(MapMusic);
    REGISTER_COMPONENT(MapAmbience);
    REGISTER_COMPONENT(ConstellationMusic);
    // This type is declared in ConstellationMusic.h beside the music behaviour, so it has no
    // include of its own above.
    REGISTER_COMPONENT(ConstellationResolveSounds);
    // The string is what a sender has to use, and the member pointer is what runs. The compiler
    // checks only the pointer: renaming a method breaks the build here, while changing a string
    // compiles and leaves senders of the old name without this handler.
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightning1", &IntroSFXEventPlayer::SFXLightning1);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightning2", &IntroSFXEventPlayer::SFXLightning2);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightningPause",
                                                    &IntroSFXEventPlayer::SFXLightningPause);
    engine::Messages::Register<IntroSFXEventPlayer>("TrainLeftToRight",
                                                    &IntroSFXEventPlayer::TrainLeftToRight);
    engine::Messages::Register<IntroSFXEventPlayer>("TrainRightToLeft",
                                                    &IntroSFXEventPlayer::TrainRightToLeft);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightAppears", &IntroSFXEventPlayer::SFXLightAppears);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightSwitchOn",
                                                    &IntroSFXEventPlayer::SFXLightSwitchOn);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXBuildupBeforeFall",
                                                    &IntroSFXEventPlayer::SFXBuildupBeforeFall);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLeavesRustling",
                                                    &IntroSFXEventPlayer::SFXLeavesRustling);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXTrainSlowdown",
                                                    &IntroSFXEventPlayer::SFXTrainSlowdown);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXTrainBackwards",
                                                    &IntroSFXEventPlayer::SFXTrainBackwards);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightBurst", &IntroSFXEventPlayer::SFXLightBurst);
    engine::Messages::Register<IntroSFXEventPlayer>("SFXLightGlobeForms",
                                                    &IntroSFXEventPlayer::SFXLightGlobeForms);
    engine::Messages::Register<IntroSFXEventPlayer>("FadeMusic", &IntroSFXEventPlayer::FadeMusic);
    engine::Messages::Register<IntroSFXEventPlayer>("FadeAmbience", &IntroSFXEventPlayer::FadeAmbience);
    // Bound for the same reason as the intro handlers: the music start can then be triggered by
    // name, without the sender knowing the class.
    engine::Messages::Register<OutroStartSnapshotMusic>("StartSnapshotMusic",
                                                        &OutroStartSnapshotMusic::StartSnapshotMusic);
    // This handler takes an AudioClip pointer, so the message has to bring the clip along. The
    // call only starts the clip and arms the fade; the component's Update does the rest over the
    // following frames.
    engine::Messages::Register<CrossFadeAudioOnSceneChange>(
        "CrossFadeIntoAudioClip", &CrossFadeAudioOnSceneChange::CrossFadeIntoAudioClip);
}

}  // namespace holms
