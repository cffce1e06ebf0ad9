#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/render/Texture.h"

namespace engine
{
/// The colour-grading camera effect: grades the image through a base lookup table and blends a second
/// table over it by `blendAmount` (0..1), through `maskTexture` when one is set; the enabled flag
/// switches it. Where the depth mask curve (by depth within the clip range, 0..1) is 0 the grading does
/// not apply. Headless, it keeps what it was given so that tests can read it back.
class ColorGradingEffect : public Behaviour
{
public:
    bool depthMask = false;
    AnimationCurve depthMaskCurve;
    Ref<Texture> lutTexture;
    Ref<Texture> lutBlendTexture;
    Ref<Texture> maskTexture;
    float blendAmount = 0.0f;
};

}  // namespace engine
