#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
class GameObject;

/// One pointer event of the UI: a finger or the mouse over a UI object.
struct PointerEventData
{
    /// The finger id of a touch; -1 for the mouse's primary button.
    int pointerId = -1;
    /// Screen pixels, (0, 0) at the bottom-left corner.
    Vector2 position{0.0f, 0.0f};
    /// Movement since the pointer's last event, in screen pixels.
    Vector2 delta{0.0f, 0.0f};
    /// Where the pointer went down, in screen pixels.
    Vector2 pressPosition{0.0f, 0.0f};
    /// The object that receives the drag, or none; and whether a drag is under way.
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    /// The scroll wheel's turn of a scroll event (y up is away from the user).
    Vector2 scrollDelta{0.0f, 0.0f};
};

}  // namespace engine
