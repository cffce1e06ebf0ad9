#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ColorGradingEffect.h"

namespace holms
{
/// Keeps the camera's tracking target out of the colour grading: every frame the main camera's grading
/// gets a depth mask that is 0 at the target's depth and 1 from 0.1 of the clip range either side of it.
class ChangeColorGradeDepthCurve : public engine::Behaviour
{
public:
    static constexpr float kNotchHalfWidth = 0.1f;

    /// Takes the main camera's colour grading, adding one when missing.
    void Start() override;
    void Update() override;

    /// The five-key notch at depth p (0..1 of the clip range; keys outside it are clamped, and a key
    /// landing on a time already taken is left out).
    static engine::AnimationCurve NotchCurve(float p);

    engine::ColorGradingEffect* GetColorGrading() const { return colorGrading.Get(); }

    /// The target's last depth within the main camera's clip range (unclamped).
    float camTargetDistance = 0.2f;

private:
    engine::Ref<engine::ColorGradingEffect> colorGrading;
};

}  // namespace holms
