#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine
{
/// The layout rectangle of a UI object, as anchors relative to its parent's rectangle (0 to 1 on each
/// axis). The engine does no layout of its own; the values are what the game set. With nothing laid
/// out, the rectangle's size is its `sizeDelta` and its object's position is where its pivot lies.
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

    /// The rectangle as the UI hit test lays it out: `sizeDelta` alone (anchors not spanned), and its
    /// lower-left corner relative to the pivot.
    Vector2 RectSize() const { return sizeDelta; }
    Vector2 RectPosition() const { return -pivot * sizeDelta; }

    Vector2 anchorMin{0.0f, 0.0f};
    Vector2 anchorMax{1.0f, 1.0f};
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 anchoredPosition{0.0f, 0.0f};
    /// The rectangle's size beyond the span of its anchors, in canvas units.
    Vector2 sizeDelta{0.0f, 0.0f};
    /// Where in the rectangle its object's position lies and it is turned by, as fractions of its
    /// size; (0, 0) is its lower-left corner.
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace engine
