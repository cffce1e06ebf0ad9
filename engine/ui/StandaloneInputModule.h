#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/BaseInputModule.h"

namespace engine
{
class GameObject;

/// The UI input module for pads, keyboards, mice and touch. Each frame, a press of the submit input
/// sends a submit to the selected object and a press of the cancel input sends a cancel to it. A
/// submit or click on an object with a `Button` presses it. A navigation press moves the selection
/// along the selected control's navigation targets.
///
/// Fingers on the screen become pointer events on the UI under them (`UIRaycast::Hit`), each sent to
/// the nearest object at or above the hit that handles it: the down where the finger lands; once it
/// has moved `kDragThreshold` pixels from there, a begin drag and then a drag each frame it moves, to
/// the object that takes drags (until that object lets the drag go); when it lifts, the up, the end of a
/// drag still held, or (when it never dragged) a click like `TapAt`'s. A scroll of the wheel goes to the UI
/// under the pointer. Clicks from elsewhere come through `DeliverClick`.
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
    /// How far, in screen pixels, a finger moves from where it came down before it drags.
    static constexpr float kDragThreshold = 10.0f;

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
    /// One finger from touch-down to lift.
    struct FingerPointer
    {
        int fingerId = 0;
        Vector2 pressPosition{0.0f, 0.0f};
        Vector2 lastPosition{0.0f, 0.0f};
        /// The UI hit where the finger came down, and the object that takes its drags.
        Ref<GameObject> hit;
        Ref<GameObject> dragTarget;
        bool dragging = false;
    };

    /// The mouse's pointer id; fingers count from 0.
    static constexpr int kMousePointer = -1;

    void ProcessTouches();
    /// One pointer's frame: `down` while it is pressed, `lifted` the frame it lets go (a cancelled touch
    /// lifts without `canClick`).
    void TrackPointer(int pointerId, Vector2 position, bool down, bool lifted, bool canClick,
                      PointerKind kind);
    void ProcessScroll();
    void FingerDown(FingerPointer& finger);
    void FingerMoved(FingerPointer& finger, Vector2 position);
    void FingerLifted(FingerPointer& finger, Vector2 position, bool canClick, PointerKind kind);

    std::vector<FingerPointer> fingers;
};

}  // namespace engine
