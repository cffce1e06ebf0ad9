/*
 * Turns a posed character into a separate static object and lets it fade away. The identifier
 * overload of CreateGhost looks up the character and its ghost materials, then calls the other
 * overload, which bakes each skinned renderer, merges the pieces by shader and sets up the new
 * object. The ghost owns the combined mesh and a copy of the first material, which SetAlpha
 * changes. Evaporate starts a routine that drives SetAlpha and the scale frame by frame until it
 * destroys the object.
 */
#include "characters/ghosts/CharacterGhost.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/text/Format.h"
#include "stagetime/characters/Character.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
int ColourId()
{
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}
}  // namespace

// Shaders are compared by name, so materials that differ only in other settings share a group, as
// do all sub-meshes without a material. Groups are numbered in order of first appearance, and that
// number later picks the ghost material.
int CharacterGhost::MaterialSubMeshMappings::GroupOf(const engine::Material* material)
{
    const std::string shader = material ? material->GetShaderName() : std::string();
    for (size_t g = 0; g < materials.size(); ++g)
    {
        const std::string other = materials[g] ? materials[g]->GetShaderName() : std::string();
        if (other == shader)
            return static_cast<int>(g);
    }
    materials.push_back(material);
    return static_cast<int>(materials.size() - 1);
}

CharacterGhost* CharacterGhost::CreateGhost(CharacterIdentifier charID)
{
    engine::LogMessage(engine::Format("CreateGhost({0})", charID));
    if (charID == CharacterIdentifier::Unknown)
        return nullptr;
    Character* character = Character::Get(charID);
    if (!character)
        return nullptr;
    const CharacterData* data = character->GetData();
    // Used when the character has no data: the ghost is still made, but gets no material of its
    // own, and SetAlpha then does nothing.
    static const std::vector<engine::Ref<engine::Material>> none;
    return CreateGhost(character->GetGameObject(), data ? data->ghostMaterials() : none);
}

CharacterGhost* CharacterGhost::CreateGhost(engine::GameObject* sourceObject,
                                            const std::vector<engine::Ref<engine::Material>>& materials)
{
    if (!sourceObject)
        return nullptr;
    const engine::Transform* source = sourceObject->GetTransform();
    // Baked poses are brought into the source's local space, because the ghost object later takes
    // over the source's world position, rotation and scale.
    const engine::Matrix4x4 toSource = source->GetWorldToLocalMatrix();

    // Bake every renderer's pose; its sub-meshes go to the group of their material's shader.
    std::vector<std::unique_ptr<engine::Mesh>> baked;
    std::vector<CombineInstanceWithExternalMaterialIndex> instances;
    MaterialSubMeshMappings groups;
    for (engine::SkinnedMeshRenderer* renderer :
         sourceObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    {
        auto pose = std::make_unique<engine::Mesh>("Baked");
        renderer->BakeMesh(*pose);
        const engine::Matrix4x4 place = toSource * renderer->GetTransform()->GetLocalToWorldMatrix();
        const std::vector<engine::Ref<engine::Material>>& shared = renderer->GetSharedMaterials();
        for (int sub = 0; sub < pose->GetSubMeshCount(); ++sub)
        {
            // A sub-mesh past the end of the material list counts as having no material.
            const engine::Material* material =
                static_cast<size_t>(sub) < shared.size() ? shared[static_cast<size_t>(sub)].Get() : nullptr;
            instances.push_back({{pose.get(), sub, place}, groups.GroupOf(material)});
        }
        // The instances hold raw pointers to the baked meshes, so these must stay alive until the
        // group meshes are combined. Moving the owning pointer does not move the mesh.
        baked.push_back(std::move(pose));
    }

    std::vector<std::unique_ptr<engine::Mesh>> groupMeshes;
    std::vector<engine::CombineInstance> finalParts;
    // Combining takes two passes. The first merges a group's members into one sub-mesh with their
    // matrices applied; the second joins the groups but keeps each as a sub-mesh. A body and a
    // face on shader A with hair on shader B give sub-mesh 0 (body and face) and sub-mesh 1
    // (hair).
    for (size_t g = 0; g < groups.materials.size(); ++g)
    {
        std::vector<engine::CombineInstance> members;
        for (const CombineInstanceWithExternalMaterialIndex& entry : instances)
        {
            if (entry.externalSubMeshIndex == static_cast<int32_t>(g))
                members.push_back(entry.instance);
        }
        auto group = std::make_unique<engine::Mesh>("Group");
        group->CombineMeshes(members, true, true);
        finalParts.push_back({group.get(), 0, engine::Matrix4x4(1.0f)});
        groupMeshes.push_back(std::move(group));
    }
    auto mesh = std::make_unique<engine::Mesh>(sourceObject->GetName() + " (GHOST)");
    mesh->CombineMeshes(finalParts, false, false);

    engine::GameObject* object = engine::GameObject::Create(sourceObject->GetName() + " (GHOST)");
    auto* ghost = object->AddComponent<CharacterGhost>();
    auto* filter = object->AddComponent<engine::MeshFilter>();
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    filter->SetSharedMesh(mesh.get());
    std::vector<engine::Ref<engine::Material>> drawn = materials;
    if (!drawn.empty() && drawn.front())
    {
        // The renderer's own material, so that this ghost's alpha is its own.
        ghost->ownMaterial = engine::Material::CopyOf(*drawn.front());
        ghost->renderOrder = drawn.front()->GetRenderQueue();
        // Only the first slot gets the private copy. Materials in later slots stay shared, and
        // SetAlpha does not reach them.
        drawn.front().Reset(ghost->ownMaterial.get());
    }
    renderer->SetSharedMaterials(std::move(drawn));
    object->GetTransform()->SetPositionAndRotation(source->GetPosition(), source->GetRotation());
    object->GetTransform()->SetLocalScale(source->GetLossyScale());
    // The filter was given this mesh by raw pointer; the ghost keeps it alive from here on.
    ghost->mesh = std::move(mesh);
    return ghost;
}

void CharacterGhost::SetAlpha(float alpha)
{
    if (!ownMaterial)
        return;
    ownMaterial->SetColor(ColourId(), engine::Color(1.0f, 1.0f, 1.0f, alpha));
    // Counts down from the stored base, so repeated calls do not add up: a base of 3000 gives 2936
    // at alpha 1, 2968 at 0.5 and 3000 at 0.
    ownMaterial->SetRenderQueue(renderOrder - engine::Mathf::RoundToInt(alpha * 64.0f));
}

void CharacterGhost::Evaporate(const EvaporationData& data)
{
    StartRoutine(EvaporateTask(data));
}

// Takes the data by value, so that the coroutine keeps its own copy across frames; a reference
// could outlive the caller's data.
engine::Routine CharacterGhost::EvaporateTask(EvaporationData data)
{
    float timer = 0.0f;
    // The curve multiplies the scale found at the start, so an enlargement made earlier is kept
    // and the steps do not compound.
    const engine::Vector3 initialScale = GetTransform()->GetLocalScale();
    while (true)
    {
        // Tested before the timer advances, so the final values stay up for a frame before the
        // ghost goes. With a duration of 1 and steps of 0.4 the ratios are 0.4, 0.8 and 1.2, and
        // the next pass destroys it. A duration of 0 destroys it on the first pass.
        if (timer >= data.duration)
        {
            engine::Object::Destroy(GetGameObject());
            co_return;
        }
        timer += std::fabs(TimeTypeUtils::GetDeltaTime(data.timeType));
        const float r = data.duration > 0.0f ? timer / data.duration : 1.0f;
        SetAlpha(data.alphaCurve.Evaluate(r));
        GetTransform()->SetLocalScale(initialScale * data.scaleCurve.Evaluate(r));
        co_await engine::NextFrame{};
    }
}

}  // namespace holms
