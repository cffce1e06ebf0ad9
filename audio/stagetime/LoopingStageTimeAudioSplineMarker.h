#pragma once

#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "splines/SplineMarker.h"

namespace holms
{
class LoopingStageTimeAudio;
class StageTimeObjectController;

/// Switches a stage-time loop on within its range around a tracked object, with the marker's strength as
/// its volume and the object's way through the sweet spot giving its pitch. It switches the loop's enabled
/// flag directly; the loop's activation and its events are left alone.
class LoopingStageTimeAudioSplineMarker : public SplineMarker
{
public:
    void PlayMode_Update() override;

    template <class V>
    void Fields(V& v)
    {
        SplineMarker::Fields(v);
        v("loopingAudio", loopingAudio);
        v("trackObject", trackObject);
        v("splineObject", splineObject);
        v("pitchFromSweetSpot", pitchFromSweetSpot);
    }

    engine::Ref<LoopingStageTimeAudio> loopingAudio;
    /// Its spline object is measured; `splineObject` when empty.
    engine::Ref<StageTimeObjectController> trackObject;
    engine::Ref<SplineObject> splineObject;
    engine::AnimationCurve pitchFromSweetSpot = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
};

}  // namespace holms
