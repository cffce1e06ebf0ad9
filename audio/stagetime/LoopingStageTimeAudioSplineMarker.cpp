/*
 * Turns a measured object's place around the marker into one loop's enabled state, volume and
 * pitch on each play-mode update.
 */
#include "audio/stagetime/LoopingStageTimeAudioSplineMarker.h"

#include "audio/stagetime/LoopingStageTimeAudio.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void LoopingStageTimeAudioSplineMarker::PlayMode_Update()
{
    SplineMarker::PlayMode_Update();
    const StageTimeObjectController* tracked = trackObject.Get();
    const SplineObject* measured = tracked ? tracked->splineObject() : splineObject.Get();
    LoopingStageTimeAudio* loop = loopingAudio.Get();
    // An object on another spline leaves the loop as it was last set; it does not silence it.
    if (!measured || measured->spline() != spline() || !loop)
        return;
    const float volume = GetStrengthOfObject(measured);
    const float pitch = pitchFromSweetSpot.Evaluate(GetPercentageThroughSweetSpot(measured));
    loop->SetEnabled(volume > 0.0f);
    loop->SetVolume(volume);
    loop->SetPitch(pitch);
}

}  // namespace holms
