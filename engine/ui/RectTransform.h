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
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
    }

    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 anchoredPosition{0.0f, 0.0f};
    /// The rectangle's size beyond the span of its anchors, in canvas units.
    Vector2 sizeDelta{0.0f, 0.0f};
};

}  // namespace engine
