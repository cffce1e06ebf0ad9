#pragma once

#include "engine/core/Ref.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "splines/SplineMarker.h"

namespace holms
{
class StageTimeAudioEvent;
class StageTimeObjectController;

/// A spline marker with a stage-time sound: its strength at a tracked object sets the sound's volume,
/// and a span of its clock (the clip's length at the scrub speed) starts and stops the voices.
class StageTimeAudioEventSplineMarker : public SplineMarker
{
public:
    void PlayMode_Update() override;

    /// The level input manager's active speed multiplier (1 without one) times the scrub speed in the
    /// direction asked for.
    float GetPlaybackSpeedMultiplier(bool forwards) const;

    template <class V>
    void Fields(V& v)
    {
        SplineMarker::Fields(v);
        v("timeType", timeType);
        v("startTime", startTime);
        v("clipDuration", clipDuration);
        v("startOffset", startOffset);
        v("audioEvent", audioEvent);
        v("trackObject", trackObject);
        v("playRange", playRange);
    }

    TimeType timeType = TimeType::StageTime;
    /// Clock seconds.
    float startTime = 0.0f;
    /// Seconds of sound.
    float clipDuration = 0.0f;
    /// When not 0, the marker does not drive the volume.
    float startOffset = 0.0f;
    engine::Ref<StageTimeAudioEvent> audioEvent;
    engine::Ref<StageTimeObjectController> trackObject;
    float previousDelta = 0.0f;
    /// Its width divides the offset into the sound.
    FloatRange playRange{0.0f, 1.0f};
};

}  // namespace holms
