#pragma once

#include "camera/director/CameraPriorityLayer.h"
#include "engine/content/DataAsset.h"
#include "engine/curve/AnimationCurve.h"
#include "foundation/math/AnimationCurveUtils.h"

namespace holms
{
/// How a level's intro runs: how long, how stage time is driven on the way, on which camera layer its
/// shot blends in, and the letterbox and time block around it.
class CameraIntroData : public engine::DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("introRealDuration", introRealDuration);
        v("doStageTime", doStageTime);
        v("introStageTime", introStageTime);
        v("stageTimeCurve", stageTimeCurve);
        v("cameraLayer", cameraLayer);
        v("cameraBlendCurve", cameraBlendCurve);
        v("doLetterbox", doLetterbox);
        v("letterboxOutTime", letterboxOutTime);
        v("startBlockTimeOffset", startBlockTimeOffset);
        v("startBlockTimeSpan", startBlockTimeSpan);
    }

    /// Real seconds.
    float introRealDuration = 8.0f;
    bool doStageTime = true;
    /// Stage seconds reached by the end of the intro.
    float introStageTime = 4.0f;
    /// Stage time over the intro's progress, both 0..1.
    engine::AnimationCurve stageTimeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    CameraPriorityLayer cameraLayer = CameraPriorityLayer::Transitions;
    /// The intro shot's layer weight over the intro's progress.
    engine::AnimationCurve cameraBlendCurve = AnimationCurveUtils::EaseOutDown();
    bool doLetterbox = true;
    /// Real seconds.
    float letterboxOutTime = 0.3f;
    /// Stage seconds, from the intro's stage time.
    float startBlockTimeOffset = -0.5f;
    float startBlockTimeSpan = 0.5f;
};

}  // namespace holms
