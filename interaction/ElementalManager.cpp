/*
 * Spawns light globs under one shared parent object and hands each to its container.
 */
#include "interaction/ElementalManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/SceneObjectUtils.h"
#include "interaction/Elemental.h"
#include "interaction/ElementalContainer.h"

namespace holms
{
engine::Transform* ElementalManager::GetElementContainer()
{
    // The parent is created on first need and again whenever the reference yields nothing;
    // otherwise all globs share it.
    if (engine::Transform* parent = _elementContainer.Get())
        return parent;
    engine::Transform* created = engine::GameObject::Create("ElementalBugs")->GetTransform();
    _elementContainer.Reset(created);
    return created;
}

Elemental* ElementalManager::SpawnInContainer(ElementalContainer* container)
{
    if (!container)
    {
        engine::LogError("ElementalManager: there is no container to spawn a light glob in");
        return nullptr;
    }
    Elemental* glob =
        SceneObjectUtils::CreateFromBlueprint<Elemental>(elementalBlueprint.Get(), GetElementContainer());
    // With no ease the glob is attached at once, without a flight, and replaces another one the
    // container holds.
    if (glob)
        glob->AttachToContainer(container, nullptr, nullptr);
    return glob;
}

}  // namespace holms
