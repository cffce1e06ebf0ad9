/*
 * Creates light globs from the blueprint and hands each one straight to its destination. A glob
 * for a container is created under the common parent and attached without a flight, while one for
 * a lantern is first placed in the world, then parented, then sent flying. The public lantern
 * overloads all end in the private one, where a null scale or ease means that the blueprint's
 * scale or the glob's own ease applies.
 */
#include "interaction/elementals/ElementalManager.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
engine::Transform* ElementalManager::GetElementContainer()
{
    if (engine::Transform* parent = _elementContainer.Get())
        return parent;
    // Also reached when an earlier parent has been destroyed, since the reference then yields
    // null; storing the new one lets later globs share it.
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
    // Without an ease there is no flight: the glob tracks the attach point at once.
    if (glob)
        glob->AttachToContainer(container, nullptr, nullptr);
    return glob;
}

Elemental* ElementalManager::SpawnOnFlower(InteractiveFlower* flower)
{
    // A missing flower is passed on as a missing container, so both cases end in the same logged
    // error.
    return SpawnInContainer(flower ? flower->elementalArea.Get() : nullptr);
}

Elemental* ElementalManager::SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx)
{
    return SpawnOnLantern(lantern, fromTx, nullptr, nullptr);
}

Elemental* ElementalManager::SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx,
                                            const Elemental::QuickEase& customEase)
{
    return SpawnOnLantern(lantern, fromTx, nullptr, &customEase);
}

Elemental* ElementalManager::SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx,
                                            const engine::Vector3& scale,
                                            const Elemental::QuickEase& customEase)
{
    return SpawnOnLantern(lantern, fromTx, &scale, &customEase);
}

Elemental* ElementalManager::SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx,
                                            const engine::Vector3* scale,
                                            const Elemental::QuickEase* customEase)
{
    // The slot is checked before anything is created, so a failed call leaves no stray glob
    // behind.
    ElementalContainer* slot = lantern ? lantern->containerZone.Get() : nullptr;
    if (!slot)
    {
        engine::LogError("ElementalManager: there is no lantern slot to spawn a light glob in");
        return nullptr;
    }
    if (!fromTx)
        fromTx = slot->attachPoint();
    Elemental* glob = SceneObjectUtils::CreateFromBlueprint<Elemental>(elementalBlueprint.Get());
    if (!glob)
        return nullptr;
    engine::Transform* placed = glob->GetTransform();
    placed->SetPosition(fromTx->GetPosition());
    if (scale)
        placed->SetLocalScale(*scale);
    // Parenting comes after placement and keeps the world position, so an offset of the common
    // parent does not shift the glob away from its starting point.
    placed->SetParent(GetElementContainer(), true);
    if (customEase)
        glob->TransferToLantern(lantern, *customEase);
    else
        glob->TransferToLantern(lantern);
    return glob;
}

}  // namespace holms
