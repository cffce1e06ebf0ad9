/*
 * Carries one colour per object to the highlighters on its parts. FindAllChildrenMatchingFilter
 * fills the list, and UpdateOutlines walks it with outlineColor each frame, skipping entries that
 * are gone. Alpha alone decides between on and off.
 */
#include "rendering/outline/ObjectOutliner.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace holms
{
void ObjectOutliner::UpdateOutlines(const engine::Color& colour)
{
    // Black with alpha 1 therefore still counts as visible, while white with alpha 0 switches the
    // glow off.
    const bool visible = colour.a > 0.0001f;
    for (const engine::Ref<engine::Highlighter>& entry : highlighterChildren)
    {
        engine::Highlighter* highlighter = entry.Get();
        if (!highlighter)
            continue;
        if (visible)
        {
            highlighter->ConstantOn(colour);
            // Replaces the false set when the list was built, so this component's own flag decides
            // while the outline shows.
            highlighter->seeThrough = seeThrough;
            highlighter->SetEnabled(true);
        }
        else
        {
            highlighter->ConstantOff();
            highlighter->SetEnabled(false);
        }
    }
}

void ObjectOutliner::FindAllChildrenMatchingFilter(std::string_view filter)
{
    highlighterChildren.clear();
    auto add = [this](engine::GameObject* object)
    {
        engine::Highlighter* highlighter = object->GetOrAddComponent<engine::Highlighter>();
        highlighter->seeThrough = false;
        highlighterChildren.emplace_back(highlighter);
    };
    for (engine::MeshFilter* meshFilter : GetComponentsInChildren<engine::MeshFilter>())
    {
        const engine::Mesh* mesh = meshFilter->GetSharedMesh();
        // A case-sensitive substring test: "Door" matches "FrontDoor_A" but not "door_A".
        if (mesh && mesh->GetName().find(filter) != std::string::npos)
            add(meshFilter->GetGameObject());
    }
    // Skinned parts hold their mesh on the renderer and not in a MeshFilter, so they need a second
    // pass.
    for (engine::SkinnedMeshRenderer* skinned : GetComponentsInChildren<engine::SkinnedMeshRenderer>())
    {
        const engine::Mesh* mesh = skinned->sharedMesh.Get();
        if (mesh && mesh->GetName().find(filter) != std::string::npos)
            add(skinned->GetGameObject());
    }
}

}  // namespace holms
