#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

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
        v("pivot", pivot);
    }

    /// The rectangle in its own space, the pivot at the origin: its size is the parent rectangle's
    /// (the screen's for an object without a parent rectangle) spanned by the anchors, plus `sizeDelta`.
    Rect GetRect() const;
    /// Stretches the rectangle over its parent's: anchors (0, 0) to (1, 1), no offset, no extra size.
    void StretchOverParent()
    {
        anchorMin = {0.0f, 0.0f};
        anchorMax = {1.0f, 1.0f};
        anchoredPosition = {0.0f, 0.0f};
        sizeDelta = {0.0f, 0.0f};
    }

    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 anchoredPosition{0.0f, 0.0f};
    /// The rectangle's size beyond the span of its anchors, in canvas units.
    Vector2 sizeDelta{0.0f, 0.0f};
    /// The point of the rectangle it is placed and turned by, as fractions of its size.
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine
