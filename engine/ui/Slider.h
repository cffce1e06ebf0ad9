#pragma once

#include "engine/core/Component.h"

namespace engine
{
/// A UI slider. Nothing is drawn headless; the value is what the game set, for tests to read.
class Slider final : public Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("value", value);
    }

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
};

}  // namespace engine
