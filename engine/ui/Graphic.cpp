/*
 * Builds a UI element's mesh and tracks what has to be rebuilt. The dirty calls only mark the
 * graphic and queue it with `CanvasUpdateRegistry`; `Rebuild` later fills a fresh mesh, lets the
 * modifiers on the same object rewrite it and stores the result. Constructor and destructor keep
 * the graphic in a shared registry for its whole life.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/WalkOrderedListOf.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine
{
Graphic::Graphic()
{
    Registry().Track(this);
}

Graphic::~Graphic()
{
    Registry().Untrack(this);
}

WalkOrderedList& Graphic::Registry()
{
    static WalkOrderedList& registry = NewWalkOrderedList<Graphic, &Graphic::registrySlot>();
    return registry;
}

void Graphic::OnPopulateMesh(VertexHelper& mesh)
{
    mesh.Clear();
    const Rect rect = GetRect();
    const std::array<Vector2, 4> corners{rect.GetMin(), Vector2{rect.GetXMin(), rect.GetYMax()},
                                         rect.GetMax(), Vector2{rect.GetXMax(), rect.GetYMin()}};
    // Paired with the corners by index: the rectangle's minimum gets (0, 0), its maximum (1, 1).
    const std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
    std::array<UIVertex, 4> quad;
    for (size_t i = 0; i < 4; ++i)
        quad[i] = UIVertex{Vector3{corners[i], 0.0f}, color, uvs[i]};
    mesh.AddUIVertexQuad(quad);
}

void Graphic::SetVerticesDirty()
{
    verticesDirty = true;
    CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
}

void Graphic::SetLayoutDirty()
{
    ++layoutDirtyCount;
    CanvasUpdateRegistry::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::Rebuild()
{
    // Cleared before the build, so a dirty call made by a hook or modifier during it is kept.
    verticesDirty = false;
    const Vector2 size = GetRect().GetSize();
    // The first build has no earlier size to compare with, so it reports no change.
    if (size != builtRectSize && meshBuildCount > 0)
        OnRectTransformDimensionsChange();
    builtRectSize = size;
    VertexHelper mesh;
    OnPopulateMesh(mesh);
    if (GameObject* object = GetGameObject())
    {
        for (IMeshModifier* modifier : object->GetComponents<IMeshModifier>())
        {
            // A modifier that is not a `Behaviour` has no enabled state to check and runs
            // regardless.
            const auto* behaviour = dynamic_cast<const Behaviour*>(modifier);
            if (!behaviour || behaviour->IsActiveAndEnabled())
                modifier->ModifyMesh(mesh);
        }
    }
    builtMesh = std::move(mesh);
    ++meshBuildCount;
}

RectTransform* Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

Rect Graphic::GetRect() const
{
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect() : Rect();
}

}  // namespace engine
