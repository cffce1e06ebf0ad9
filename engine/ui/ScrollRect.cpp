/*
 * Each axis setter keeps the other axis and goes through one shared setter.
 */
#include "engine/ui/ScrollRect.h"

namespace engine
{
void ScrollRect::horizontalNormalizedPosition(float value)
{
    SetNormalizedPosition(Vector2(value, normalizedPosition.y));
}

void ScrollRect::verticalNormalizedPosition(float value)
{
    SetNormalizedPosition(Vector2(normalizedPosition.x, value));
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    if (value == normalizedPosition)
        return;
    // Stored before the event, so listeners reading it back see the new position.
    normalizedPosition = value;
    onValueChanged.Raise(value);
}

}  // namespace engine
