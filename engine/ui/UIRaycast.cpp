#include "engine/ui/UIRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine
{
namespace
{
bool Contains(const RectTransform& rect, Vector2 screenPoint);

/// Every canvas group on the way up lets hits through, nothing on the way up is going at the end of
/// the frame, and a scroll view above shows the point (its content is clipped to its rectangle).
bool TakesHits(const GameObject* object, Vector2 screenPoint)
{
    for (Transform* at = object->GetTransform(); at; at = at->GetParent())
    {
        const GameObject* above = at->GetGameObject();
        if (above->IsDestroyRequested())
            return false;
        if (above != object && above->GetComponent<ScrollRect>())
        {
            if (const RectTransform* view = above->GetComponent<RectTransform>();
                view && !Contains(*view, screenPoint))
                return false;
        }
        for (CanvasGroup* group : above->GetComponents<CanvasGroup>())
        {
            if (!group->blocksRaycasts)
                return false;
        }
    }
    return true;
}

int SortingOrder(const GameObject* object)
{
    for (Transform* at = object->GetTransform(); at; at = at->GetParent())
    {
        if (const Canvas* canvas = at->GetGameObject()->GetComponent<Canvas>();
            canvas && canvas->overrideSorting)
            return canvas->sortingOrder;
    }
    return 0;
}

bool Contains(const RectTransform& rect, Vector2 screenPoint)
{
    const Transform* transform = rect.GetTransform();
    const Vector3 position = transform->GetPosition();
    const Vector3 scale = transform->GetLossyScale();
    const Vector2 min = Vector2(position.x, position.y) + rect.RectPosition() * Vector2(scale.x, scale.y);
    const Vector2 max = min + rect.RectSize() * Vector2(scale.x, scale.y);
    return screenPoint.x >= min.x && screenPoint.x <= max.x && screenPoint.y >= min.y &&
           screenPoint.y <= max.y;
}
}  // namespace

GameObject* UIRaycast::Hit(Vector2 screenPoint)
{
    GameObject* best = nullptr;
    int bestOrder = 0;
    for (Graphic* graphic : ActiveInWalkOrder<Graphic>(Graphic::Registry()))
    {
        if (!graphic->IsActiveAndEnabled() || !graphic->raycastTarget)
            continue;
        GameObject* object = graphic->GetGameObject();
        const RectTransform* rect = object->GetComponent<RectTransform>();
        if (!rect || !Contains(*rect, screenPoint) || !TakesHits(object, screenPoint))
            continue;
        // Later in hierarchy order is drawn later, so on top among equals.
        const int order = SortingOrder(object);
        if (!best || order >= bestOrder)
        {
            best = object;
            bestOrder = order;
        }
    }
    return best;
}

}  // namespace engine
