#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
class GameObject;

/// The UI's hit test, for whoever plays the player's pointer (the app, a test). Overlay canvases only:
/// a graphic's rectangle on the screen is its `RectTransform` around its object's position, scaled
/// with the object (rotation is not taken into account). The content of a scroll view is hit only
/// inside the view's rectangle.
class UIRaycast
{
public:
    /// The object of the topmost graphic under the screen point that takes pointer hits (active and
    /// enabled, `raycastTarget` set, with a rectangle, no canvas group above it blocking raycasts, not
    /// being destroyed); null when there is none. Topmost: the highest `sortingOrder` of the nearest
    /// canvas above it that overrides the sorting (0 with none), then the one drawn last in hierarchy
    /// order.
    static GameObject* Hit(Vector2 screenPoint);
};

}  // namespace engine
