/*
 * Writes one shared x to the listed transforms on every update, taken from the curve at
 * currentTime.
 */
#include "camera/aspect/PortraitXOffsetAnimation.h"

#include "engine/input/Screen.h"

namespace holms
{
void PortraitXOffsetAnimation::Update()
{
    // Landscape and square screens write 0 instead of skipping, which clears the offset after a
    // turn from portrait.
    const float x = engine::Screen::GetWidth() < engine::Screen::GetHeight()
                        ? xPositionForTime.Evaluate(currentTime)
                        : 0.0f;
    for (const engine::Ref<engine::Transform>& entry : transforms)
    {
        if (engine::Transform* transform = entry.Get())
        {
            engine::Vector3 position = transform->GetLocalPosition();
            position.x = x;
            transform->SetLocalPosition(position);
        }
    }
}

}  // namespace holms
