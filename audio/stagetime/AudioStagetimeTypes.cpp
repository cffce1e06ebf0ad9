/*
 * Enters seven component classes in the type registry, one macro line for each. The function keeps
 * no state of its own; a further class needs its header included above and its own line in the
 * list, and a renamed class has to be changed in both places.
 */
#include "audio/stagetime/AudioStagetimeTypes.h"

#include "audio/stagetime/ForwardsBackwardsAudioVolumeControl.h"
#include "audio/stagetime/HoldMomentAudioPlayer.h"
#include "audio/stagetime/JumperSplineAudioEventPlayer.h"
#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "audio/stagetime/LoopingStageTimeAudioSplineMarker.h"
#include "audio/stagetime/LowpassFilterOnPushback.h"
#include "audio/stagetime/StageTimeSFX.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace holms
{
void RegisterAudioStagetimeTypes()
{
    REGISTER_COMPONENT(HoldMomentAudioPlayer);
    REGISTER_COMPONENT(StageTimeSFX);
    REGISTER_COMPONENT(LoopingStageTimeAudio);
    REGISTER_COMPONENT(LoopingStageTimeAudioSplineMarker);
    REGISTER_COMPONENT(JumperSplineAudioEventPlayer);
    REGISTER_COMPONENT(ForwardsBackwardsAudioVolumeControl);
    REGISTER_COMPONENT(LowpassFilterOnPushback);
}

}  // namespace holms
