#pragma once

#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
/// An interactive object whose use does nothing by itself: it may be used, and a use succeeds, exactly
/// while it is activated. Listeners of its events do the work.
class SimpleInteractiveObject : public InteractiveObject, public IActivated
{
public:
    bool InternalIsInteractable(StageTimeObjectController*) override { return _isActivated; }
    bool DoInteract(StageTimeObjectController*) override { return _isActivated; }
    /// Never places a character.
    engine::Transform* GetTransformToPosition() override { return nullptr; }

    bool isActivated() const override { return _isActivated; }
    /// A new value is stored and raises its event; the same value does nothing.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("_isActivated", _isActivated);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
};

}  // namespace holms
