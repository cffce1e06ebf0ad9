#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"

namespace engine
{
Rect RectTransform::GetRect() const
{
    Vector2 parentSize{static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight())};
    // Deep UI trees are a few levels; a cycle cannot exist in a transform hierarchy.
    const Transform* transform = GetTransform();
    const Transform* parent = transform ? transform->GetParent() : nullptr;
    const RectTransform* parentRect =
        parent && parent->GetGameObject() ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    if (parentRect)
        parentSize = parentRect->GetRect().GetSize();
    const Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    return Rect(-pivot * size, size);
}

}  // namespace engine
