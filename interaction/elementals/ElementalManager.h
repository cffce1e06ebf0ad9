#pragma once

#include "engine/content/Blueprint.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "foundation/behaviours/SingletonDataAsset.h"
#include "interaction/elementals/Elemental.h"

namespace holms
{
class Elemental;
class ElementalContainer;
class InteractiveFlower;
class Lantern;

/// Makes the level's light globs from one blueprint and keeps them under a common parent.
class ElementalManager : public SingletonDataAsset<ElementalManager>
{
public:
    /// `_elementContainer` while its scene object exists; otherwise a new root "ElementalBugs", kept.
    engine::Transform* GetElementContainer();
    /// A new glob under the common parent (keeping the blueprint's local placement) that joins the
    /// container at once and sits on its attach point from the next late update. None without a
    /// blueprint (the creation logs why) or without a container.
    Elemental* SpawnInContainer(ElementalContainer* container);
    /// The same into the flower's slot.
    Elemental* SpawnOnFlower(InteractiveFlower* flower);
    /// A new glob at `fromTx` (default: the lantern slot's attach point), under the common parent keeping
    /// its world placement, that flies into the lantern with its `toLantern` ease, the custom ease, or
    /// the custom ease at the given local scale.
    Elemental* SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx = nullptr);
    Elemental* SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx,
                              const Elemental::QuickEase& customEase);
    Elemental* SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx, const engine::Vector3& scale,
                              const Elemental::QuickEase& customEase);

    template <class V>
    void Fields(V& v)
    {
        v("elementalBlueprint", elementalBlueprint);
        v("_elementContainer", _elementContainer);
    }

    engine::Ref<engine::Blueprint> elementalBlueprint;
    engine::Ref<engine::Transform> _elementContainer;

private:
    Elemental* SpawnOnLantern(Lantern* lantern, engine::Transform* fromTx, const engine::Vector3* scale,
                              const Elemental::QuickEase* customEase);
};

}  // namespace holms
