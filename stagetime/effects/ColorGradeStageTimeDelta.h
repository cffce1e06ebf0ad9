#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Texture.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"

namespace holms
{
/// Blends a forward or backward lookup table and mask over a "paused" base table on the main camera
/// by the smoothed change of stage time per frame. The change is per frame, not per second, so
/// `sceneTimeDetaSensitivity` carries the frame rate's scale.
class ColorGradeStageTimeDelta : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    /// Adds the effect to the main camera when it has none and sets its base table.
    void PlayMode_Initialise() override;
    void PlayMode_Link() override {}
    void PlayMode_Update() override;

    /// Forward table and mask for a blend of 0 or more, else the backward ones; the amount is |blend|
    /// limited to `maxBlend`.
    void ChangeLUT(float blend);

    template <class V>
    void Fields(V& v)
    {
        v("_colorGradeScript", _colorGradeScript);
        v("forwardLUT", forwardLUT);
        v("forwardMask", forwardMask);
        v("backwardLUT", backwardLUT);
        v("backwardMask", backwardMask);
        v("pausedLUT", pausedLUT);
        v("timeDelta", timeDelta);
        v("lerpTime", lerpTime);
        v("maxBlend", maxBlend);
        v("sceneTimeDetaSensitivity", sceneTimeDetaSensitivity);
    }

    engine::Ref<engine::ColorGradingEffect> _colorGradeScript;
    engine::Ref<engine::Texture> forwardLUT;
    engine::Ref<engine::Texture> forwardMask;
    engine::Ref<engine::Texture> backwardLUT;
    engine::Ref<engine::Texture> backwardMask;
    engine::Ref<engine::Texture> pausedLUT;
    /// Smoothed, scaled stage-time change per frame.
    float timeDelta = 0.0f;
    /// Smoothing rate per second.
    float lerpTime = 1.0f;
    float maxBlend = 1.0f;
    float sceneTimeDetaSensitivity = 1.0f;
};

}  // namespace holms
