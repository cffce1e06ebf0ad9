/*
 * Feeds the main camera's colour grading effect with a lookup texture and a blend amount. In play
 * the blend follows the strength of the elastic input through `blendPower`, smoothed over frames,
 * unless an active interaction brings its own texture. In edit mode `editorViz` is a preview
 * value; in play Update overwrites it.
 */
#include "stagetime/effects/ColorGradeStageTimeBlock.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/effects/MainCameraEffect.h"

namespace holms
{
void ColorGradeStageTimeBlock::Start()
{
    EditMode_Link();
}

void ColorGradeStageTimeBlock::EditMode_Link()
{
    _colorGradeScript.Reset(FindOrAddOnMainCamera<engine::ColorGradingEffect>());
}

void ColorGradeStageTimeBlock::Update()
{
    if (!engine::Application::IsPlaying())
        return;
    editorViz = std::fabs(HolmInputManager::GetElasticStrength());

    const StageTimeManager* manager = StageTimeManager::instance();
    const auto* interaction =
        manager ? manager->GetActiveTimeController<StageTimeController_Interaction>() : nullptr;
    if (interaction && interaction->OverrideColorGrade())
    {
        // `currentBlendAmount` is left untouched here, so the block's own blend resumes from where
        // it stood.
        ChangeLUT(interaction->GetColorGradeTexture(), interaction->GetColorGradeStrength());
        return;
    }

    const float target = blendPower.Evaluate(editorViz);
    const float rate = target < currentBlendAmount ? negativeBlendLerpSpeed : positiveBlendLerpSpeed;
    // Closes a share of the gap each frame: from 0.2 towards 0.8 at rate 5 and a delta of 0.02,
    // the share is 0.1 and the result 0.26.
    currentBlendAmount = engine::Mathf::Lerp(currentBlendAmount, target, engine::Time::GetDeltaTime() * rate);
    ChangeLUT(blockLUT.Get(), currentBlendAmount);
}

void ColorGradeStageTimeBlock::ChangeLUT(engine::Texture* lookUpTexture, float blend)
{
    engine::ColorGradingEffect* effect = _colorGradeScript.Get();
    if (!effect)
        return;
    effect->lutBlendTexture.Reset(lookUpTexture);
    effect->blendAmount = blend;
    // The smoothed blend nears 0 without quite landing on it, so a small threshold switches the
    // effect off.
    effect->SetEnabled(blend > 1e-4f);
}

void ColorGradeStageTimeBlock::EditMode_Update()
{
    if (IsActiveAndEnabled() && !engine::Application::IsPlaying())
        ChangeLUT(blockLUT.Get(), blendPower.Evaluate(editorViz));
}

}  // namespace holms
