/*
 * Moves a signed value towards a target at a limited rate and turns it into a table choice and a
 * blend amount. Input events set the target; while the input manager lacks focus, Update derives
 * it from stage time instead, overwriting what the events left. In play, Update sends the value
 * through the curve to Apply, and the edit-mode preview sends editorViz the same way. Nothing
 * reaches the camera until the effect has been linked.
 */
#include "stagetime/effects/ColorGradeStageTimeSpeed.h"

#include "engine/core/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/game/GlobalGameSettings.h"
#include "input/InputManager.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/controllers/HolmInputManager.h"
#include "stagetime/effects/MainCameraEffect.h"

namespace holms
{
engine::AnimationCurve ColorGradeStageTimeSpeed::DefaultBlendPower()
{
    return engine::AnimationCurve({engine::Keyframe(-1.0f, 1.0f, 0.0f, 0.0f),
                                   engine::Keyframe(0.0f, 0.0f, 0.0f, 0.0f),
                                   engine::Keyframe(1.0f, 1.0f, 0.0f, 0.0f)});
}

void ColorGradeStageTimeSpeed::Start()
{
    EditMode_Link();
    InputManager::OnInputBegin.Add(this, &ColorGradeStageTimeSpeed::InputManager_OnInputBegin);
    InputManager::OnInputFinish.Add(this, &ColorGradeStageTimeSpeed::InputManager_OnInputFinish);
}

void ColorGradeStageTimeSpeed::OnDestroy()
{
    InputManager::OnInputBegin.Remove(this, &ColorGradeStageTimeSpeed::InputManager_OnInputBegin);
    InputManager::OnInputFinish.Remove(this, &ColorGradeStageTimeSpeed::InputManager_OnInputFinish);
}

void ColorGradeStageTimeSpeed::EditMode_Link()
{
    _colorGradeScript.Reset(FindOrAddOnMainCamera<engine::ColorGradingEffect>());
}

void ColorGradeStageTimeSpeed::InputManager_OnInputBegin()
{
    // The input manager raises this before it smooths the frame's speed: a negative speed here is the
    // previous scrub backwards still decaying.
    const HolmInputManager* input = HolmInputManager::instance();
    if (input && input->currentInputSpeed() < 0.0f)
    {
        // Value and target jump together, so while input keeps the focus the next Update has no
        // gap to close and the default curve gives its full amount of 1 at -1.
        currentValue = -1.0f;
        currentTarget = -1.0f;
    }
    else
    {
        currentTarget = 0.0f;
    }
}

void ColorGradeStageTimeSpeed::InputManager_OnInputFinish()
{
    currentTarget = 0.0f;
}

void ColorGradeStageTimeSpeed::Update()
{
    const float frameTime = engine::Time::GetDeltaTime();
    const HolmInputManager* input = HolmInputManager::instance();
    if (!input || !input->isFocused())
    {
        // Another controller drives time: follow its real speed. A frame of no time keeps the target.
        const float forwardSpeed = GlobalGameSettings::Get().forwardInputSpeed();
        // With a frame of 0.02 s, a stage-time change of -0.04 and a forward speed of 2, the
        // target is -0.04 / 0.02 / 2 = -1.
        if (frameTime > 0.0f && forwardSpeed > 0.0f)
            currentTarget = StageTimeManager::GetDeltaTime(TimeType::StageTime) / frameTime / forwardSpeed;
    }
    // Outside play the fields below stay untouched, so editorViz keeps the value chosen for the
    // preview.
    if (!engine::Application::IsPlaying())
        return;
    // At the default rate of 5, a frame of 0.02 s moves the value by at most 0.1, so a fade from
    // -1 to 0 takes about 0.2 s.
    currentValue = engine::Mathf::MoveTowards(currentValue, currentTarget, frameTime * responseLerpSpeed);
    currentBlendAmount = blendPower.Evaluate(currentValue);
    editorViz = currentValue;
    Apply(currentValue, currentBlendAmount);
}

void ColorGradeStageTimeSpeed::ChangeLUT(float blend)
{
    if (engine::ColorGradingEffect* effect = _colorGradeScript.Get())
        effect->blendAmount = blend;
}

void ColorGradeStageTimeSpeed::EditMode_Update()
{
    if (IsActiveAndEnabled())
        Apply(editorViz, blendPower.Evaluate(editorViz));
}

void ColorGradeStageTimeSpeed::Apply(float value, float amount)
{
    engine::ColorGradingEffect* effect = _colorGradeScript.Get();
    if (!effect)
        return;
    effect->lutBlendTexture = value >= 0.0f ? forwardLUT : backwardLUT;
    effect->blendAmount = amount;
}

}  // namespace holms
