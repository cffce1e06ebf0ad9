/*
 * Clears a transform's children or copies local placement between two hierarchies. The public
 * methods check their arguments, so the recursive `Remap` relies on both pointers being present.
 */
#include "foundation/scene/TransformUtils.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace holms
{
namespace
{
void Remap(engine::Transform* dest, const engine::Transform* source)
{
    dest->SetLocalPosition(source->GetLocalPosition());
    dest->SetLocalRotation(source->GetLocalRotation());
    dest->SetLocalScale(source->GetLocalScale());
    for (int i = 0; i < dest->GetChildCount() && i < source->GetChildCount(); ++i)
    {
        engine::Transform* destChild = dest->GetChild(i);
        const engine::Transform* sourceChild = source->GetChild(i);
        // A name mismatch leaves out the whole subtree below this pair, since the recursion is the
        // only way down.
        if (destChild->GetName() == sourceChild->GetName())
            Remap(destChild, sourceChild);
    }
}
}  // namespace

void TransformUtils::DestroyAllChildren(engine::Transform* transform)
{
    if (!transform)
    {
        engine::LogError("TransformUtils.DestroyAllChildren: the transform is missing");
        return;
    }
    const bool immediate = engine::Application::IsEditor();
    // Counting down keeps the remaining indexes valid when `DestroyImmediate` removes a child at
    // once; counting up would then skip every second child.
    for (int i = transform->GetChildCount() - 1; i >= 0; --i)
    {
        engine::GameObject* child = transform->GetChild(i)->GetGameObject();
        if (immediate)
            engine::Object::DestroyImmediate(child);
        else
            engine::Object::Destroy(child);
    }
}

void TransformUtils::RemapTransformHeirarchy(engine::Transform* dest, const engine::Transform* source)
{
    if (!dest || !source)
    {
        engine::LogError(
            dest ? "TransformUtils.RemapTransformHeirarchy: the source transform is missing"
                 : "TransformUtils.RemapTransformHeirarchy: the destination transform is missing");
        return;
    }
    Remap(dest, source);
}

}  // namespace holms
