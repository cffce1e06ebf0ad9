#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// Scales a canvas with the screen. The stand-in keeps the width-or-height match the game sets.
class CanvasScaler : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("matchWidthOrHeight", matchWidthOrHeight);
    }

    /// 0 scales with the screen's width, 1 with its height, values between blend the two.
    float matchWidthOrHeight = 0.0f;
};

}  // namespace engine
