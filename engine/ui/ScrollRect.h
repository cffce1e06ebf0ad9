#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
/// A UI scroll area. The engine does no layout or dragging of its own: whoever moves the content (the
/// app, a test) sets the normalised position and the velocity; readers take them from here.
class ScrollRect : public Behaviour
{
public:
    /// 0 at the left end of the content, 1 at the right end.
    float horizontalNormalizedPosition() const { return normalizedPosition.x; }
    /// Raises `onValueChanged` when the position changes.
    void horizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition.y; }
    void verticalNormalizedPosition(float value);
    Vector2 GetNormalizedPosition() const { return normalizedPosition; }

    /// The rectangle that scrolls inside the area's own.
    Ref<RectTransform> content;

    /// Content units per second the area is moving at.
    Vector2 velocity{0.0f, 0.0f};

    /// The new normalised position.
    Event<Vector2> onValueChanged;

private:
    void SetNormalizedPosition(Vector2 value);

    Vector2 normalizedPosition{0.0f, 0.0f};
};

}  // namespace engine
