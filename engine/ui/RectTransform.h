#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// The layout rectangle of a UI object, as anchors relative to its parent's rectangle (0 to 1 on each
/// axis). The engine does no layout of its own; the values are what the game set.
class RectTransform final : public Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
    }

    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
};

}  // namespace engine
