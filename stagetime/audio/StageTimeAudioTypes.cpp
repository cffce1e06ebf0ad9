/*
 * Makes the stage-time audio components known to the type registry, in one function that a caller
 * runs once for the whole group. The sync marker and object controller headers are included
 * because the component headers shown here merely forward-declare those classes.
 */
#include "stagetime/audio/StageTimeAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "stagetime/audio/PlayRandomStageTimeClip.h"
#include "stagetime/audio/PlaySoundAtTime.h"
#include "stagetime/audio/StageTimeAudioEvent.h"
#include "stagetime/audio/StageTimeAudioEventPlayer.h"
#include "stagetime/audio/StageTimeAudioEventRangePlayer.h"
#include "stagetime/audio/StageTimeAudioEventSplineMarker.h"
#include "stagetime/audio/StageTimeAudioEventSyncTrigger.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
// A new audio component that content should name needs its own line here.
void RegisterStageTimeAudioTypes()
{
    REGISTER_COMPONENT(StageTimeAudioEvent);
    REGISTER_COMPONENT(StageTimeAudioEventPlayer);
    REGISTER_COMPONENT(StageTimeAudioEventRangePlayer);
    REGISTER_COMPONENT(StageTimeAudioEventSplineMarker);
    REGISTER_COMPONENT(PlayRandomStageTimeClip);
    REGISTER_COMPONENT(StageTimeAudioEventSyncTrigger);
    REGISTER_COMPONENT(PlaySoundAtTime);
}

}  // namespace holms
