#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/BaseInputModule.h"

namespace engine
{
class GameObject;
struct PointerEventData;

/// The UI input module for pads, keyboards, mice and touch. Each frame, a press of the submit input
/// sends a submit to the selected object and a press of the cancel input sends a cancel to it. A
/// navigation press moves the selection along the selected control's navigation targets. Then the
/// pointers: each finger that came down or lifted this frame, and mouse button 0 going down or up
/// (when no finger is driving the mouse), reach the UI under them (`UIRaycast::Hit`) as pointer down
/// and, later, pointer up on the object that took the down; a release over the same control as the
/// press also clicks it. A submit or click on an object with a `Button` presses it. Clicks can also
/// come from outside (`DeliverClick`, `TapAt`).
class StandaloneInputModule : public BaseInputModule
{
public:
    enum class PointerKind
    {
        Mouse,
        Touch,
    };

    enum class MoveDirection
    {
        Left,
        Up,
        Right,
        Down,
        None,
    };

    void Process() override;

    /// Sends a submit to the event system's selected object; false when nothing is selected.
    bool SendSubmit();
    /// Sends a cancel to the selected object (`onCancel`); false when nothing is selected.
    bool SendCancel();
    /// Moves the selection along the selected control's navigation; false when it did not move.
    bool SendMove(MoveDirection direction);
    /// A pointer of that kind was released over `target`: the click goes to it; false for none.
    bool DeliverClick(GameObject* target, PointerKind kind);
    /// A pointer of that kind went down and up at a screen point: the UI under it (`UIRaycast::Hit`)
    /// gets the pointer down, up and click, and the click goes to the nearest control at or above the
    /// hit object. False when no UI is under the point.
    bool TapAt(Vector2 screenPoint, PointerKind kind);

    /// Raised with the object a cancel was sent to.
    static inline Event<GameObject*> onCancel;

protected:
    /// Whether the submit and cancel inputs went down this frame (the engine's "Submit" and "Cancel"
    /// buttons here).
    virtual bool IsSubmitPressed() const;
    virtual bool IsCancelPressed() const;
    /// The navigation pressed this frame (the arrow keys here).
    virtual MoveDirection GetMoveDirection() const;
    /// Called just before a submit is sent to `target`.
    virtual void OnSubmitting(GameObject* /*target*/) {}
    /// Called just before a pointer click is delivered to `target`.
    virtual void OnClicking(GameObject* /*target*/, PointerKind /*kind*/) {}

private:
    // The device's pointers, each from its press to its release.
    struct PressedPointer
    {
        int pointerId = -1;
        /// The object under the pointer when it went down: it gets the pointer up.
        Ref<GameObject> pressed;
        Vector2 pressPosition{0.0f, 0.0f};
    };

    void ProcessPointers();
    void PressPointer(int pointerId, Vector2 screenPoint);
    void ReleasePointer(int pointerId, Vector2 screenPoint, PointerKind kind, bool canClick);
    void Click(GameObject* hit, const PointerEventData& data, PointerKind kind);

    std::vector<PressedPointer> pressedPointers;
};

}  // namespace engine
