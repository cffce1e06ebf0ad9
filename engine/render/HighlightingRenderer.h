#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace engine
{
/// The outline-glow effect's camera component: it blurs the highlighted objects of its camera into a
/// glow. The stand-in keeps the settings the game writes; nothing is drawn.
class HighlightingRenderer : public Behaviour
{
public:
    /// 0 diagonal, 1 straight, 2 all.
    int32_t blurDirections = 0;
    /// The glow is blurred at 1 / this of the camera's size: 1, 2, 4 or 8.
    int32_t downsampleFactor = 4;
    float blurSpread = 0.0f;
    float blurMinSpread = 0.0f;
};

}  // namespace engine
