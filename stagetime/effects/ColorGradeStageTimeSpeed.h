#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Texture.h"
#include "foundation/editor/IEditModeBehaviour.h"

namespace holms
{
/// Blends a forward or a backward lookup table over the main camera's grading by the smoothed speed and
/// direction of stage time. While the level input manager drives time the look fades towards the
/// curve's value at 0, except that resuming a backward scrub shows the backward table at once.
class ColorGradeStageTimeSpeed : public engine::Behaviour, public IEditModeBehaviour
{
public:
    /// Finds or adds the effect on the main camera and listens to the scrub input.
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void InputManager_OnInputBegin();
    void InputManager_OnInputFinish();
    /// Sets the blend amount only.
    void ChangeLUT(float blend);

    void EditMode_Initialise() {}
    void EditMode_Link();
    /// Preview: the table by the sign of `editorViz`, the curve's amount there.
    void EditMode_Update();

    template <class V>
    void Fields(V& v)
    {
        v("_colorGradeScript", _colorGradeScript);
        v("forwardLUT", forwardLUT);
        v("backwardLUT", backwardLUT);
        v("blendPower", blendPower);
        v("editorViz", editorViz);
        v("currentBlendAmount", currentBlendAmount);
        v("responseLerpSpeed", responseLerpSpeed);
        v("currentValue", currentValue);
        v("currentTarget", currentTarget);
    }

    engine::Ref<engine::ColorGradingEffect> _colorGradeScript;
    engine::Ref<engine::Texture> forwardLUT;
    engine::Ref<engine::Texture> backwardLUT;
    /// Blend amount by `currentValue` (-1..1).
    engine::AnimationCurve blendPower = DefaultBlendPower();
    float editorViz = 0.0f;
    float currentBlendAmount = 0.0f;
    /// Largest change of `currentValue` per second.
    float responseLerpSpeed = 5.0f;
    /// Smoothed signed speed, 1 at the forward input speed.
    float currentValue = 0.0f;
    float currentTarget = 0.0f;

    /// (-1, 1), (0, 0), (1, 1) with flat tangents.
    static engine::AnimationCurve DefaultBlendPower();

private:
    void Apply(float value, float amount);
};

}  // namespace holms
