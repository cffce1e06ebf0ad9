#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/ColorGradingEffect.h"
#include "engine/render/Texture.h"
#include "foundation/editor/IEditModeBehaviour.h"

namespace holms
{
/// Blends a block lookup table over the main camera's grading by how hard stage time presses into a
/// time block, or shows an interaction cut-in's own table at once while one overrides it. The effect is
/// switched off whenever the amount applied is 1e-4 or less.
class ColorGradeStageTimeBlock : public engine::Behaviour, public IEditModeBehaviour
{
public:
    void Start() override;
    void Update() override;

    /// The blend table and amount; the effect is on exactly when the amount is above 1e-4.
    void ChangeLUT(engine::Texture* lookUpTexture, float blend);

    void EditMode_Initialise() {}
    void EditMode_Link();
    void EditMode_Update();

    template <class V>
    void Fields(V& v)
    {
        v("_colorGradeScript", _colorGradeScript);
        v("blockLUT", blockLUT);
        v("blendPower", blendPower);
        v("editorViz", editorViz);
        v("positiveBlendLerpSpeed", positiveBlendLerpSpeed);
        v("negativeBlendLerpSpeed", negativeBlendLerpSpeed);
        v("currentBlendAmount", currentBlendAmount);
    }

    engine::Ref<engine::ColorGradingEffect> _colorGradeScript;
    engine::Ref<engine::Texture> blockLUT;
    /// Target amount by push-back strength 0..1.
    engine::AnimationCurve blendPower = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// The push-back strength, absolute.
    float editorViz = 0.0f;
    /// Smoothing rates per second while the amount rises and falls.
    float positiveBlendLerpSpeed = 10.0f;
    float negativeBlendLerpSpeed = 10.0f;
    float currentBlendAmount = 0.0f;
};

}  // namespace holms
