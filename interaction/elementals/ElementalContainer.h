#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

namespace holms
{
class Elemental;

/// A slot that holds at most one light glob (on a flower, a vacuum or the lantern); whatever holds a glob
/// in its slot is lit or full. A glob's owner is the slot that holds it: ownership changes through
/// `Elemental::currentOwner`, which keeps both sides in step.
class ElementalContainer : public engine::Behaviour
{
public:
    /// A container destroyed while holding a glob loses it, and the glob dies.
    void OnDestroy() override;

    /// Where a held glob rests: `_attachPoint`, or the container's own transform without one.
    engine::Transform* attachPoint() const;
    bool hasElement() const { return element.Get() != nullptr; }
    bool HasElemental() const { return hasElement(); }
    Elemental* GetElement() const { return element.Get(); }
    bool CanRecieveElemental() const { return !hasElement(); }
    bool CanRecieveElemental(const Elemental*) const { return !hasElement(); }

    /// Holds the glob and raises `OnRecievedElemental`. Only `Elemental::currentOwner` calls it, so that
    /// the glob's owner is this container.
    void AddElemental(Elemental* glob);
    /// Only when it is the held glob: lets it go and raises `OnLostElemental`.
    void RemoveElemental(Elemental* glob);
    /// Lets the held glob go (raising `OnLostElemental`) and returns it; null when empty.
    Elemental* PopElemental();
    /// The held glob, if any, loses its owner (one `OnLostElemental`) and dies.
    void KillAll();

    template <class V>
    void Fields(V& v)
    {
        v("_attachPoint", _attachPoint);
    }

    engine::Ref<engine::Transform> _attachPoint;
    engine::Event<ElementalContainer*, Elemental*> OnRecievedElemental;
    engine::Event<ElementalContainer*, Elemental*> OnLostElemental;
    engine::Ref<Elemental> element;
};

}  // namespace holms
