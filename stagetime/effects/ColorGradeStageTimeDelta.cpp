/*
 * Smooths the signed stage-time change of each frame into a running value and shows it as a lookup
 * table blend on the main camera. Initialisation finds or adds the effect that later updates write
 * to; without a main camera they still smooth the value but apply nothing. The sign picks the
 * table and mask, the size gives the amount.
 */
#include "stagetime/effects/ColorGradeStageTimeDelta.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/effects/MainCameraEffect.h"

namespace holms
{
void ColorGradeStageTimeDelta::PlayMode_Initialise()
{
    engine::ColorGradingEffect* effect = FindOrAddOnMainCamera<engine::ColorGradingEffect>();
    _colorGradeScript.Reset(effect);
    if (effect)
        effect->lutTexture = pausedLUT;
}

void ColorGradeStageTimeDelta::PlayMode_Update()
{
    const float delta = StageTimeManager::GetDeltaTime(TimeType::StageTime) * sceneTimeDetaSensitivity;
    timeDelta = engine::Mathf::Lerp(timeDelta, delta, engine::Time::GetDeltaTime() * lerpTime);
    // A negative bound from content would make the clamp meaningless: it counts as no blend at all.
    const float bound = std::max(0.0f, maxBlend);
    // The stored value is clamped, not just the output, so after a fast scrub the blend starts
    // falling at once instead of first working off an excess.
    timeDelta = std::clamp(timeDelta, -bound, bound);
    float blend = timeDelta;
    if (engine::Mathf::Approximately(timeDelta, 0.0f))
    {
        timeDelta = 0.0f;
        blend = 0.0f;
    }
    ChangeLUT(blend);
}

void ColorGradeStageTimeDelta::ChangeLUT(float blend)
{
    engine::ColorGradingEffect* effect = _colorGradeScript.Get();
    if (!effect)
        return;
    const bool forwards = blend >= 0.0f;
    effect->lutBlendTexture = forwards ? forwardLUT : backwardLUT;
    effect->maskTexture = forwards ? forwardMask : backwardMask;
    effect->blendAmount = std::clamp(std::fabs(blend), 0.0f, std::max(0.0f, maxBlend));
}

}  // namespace holms
