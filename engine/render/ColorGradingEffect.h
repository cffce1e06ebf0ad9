#pragma once

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"

namespace engine
{
/// The colour-grading camera effect; the game drives only its depth mask: where the mask curve (by
/// depth within the clip range, 0..1) is 0 the grading does not apply.
class ColorGradingEffect : public Behaviour
{
public:
    bool depthMask = false;
    AnimationCurve depthMaskCurve;
};

}  // namespace engine
