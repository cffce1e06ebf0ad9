#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
/// An activation receiver that stores its state and, when asked to, mirrors it on its own scene object.
class SimpleActivatedSceneObject : public engine::Behaviour, public IActivated
{
public:
    /// With `setSceneObjectActive`, switches its scene object to match the stored state.
    void Awake() override;

    bool isActivated() const override { return _isActivated; }
    /// A new value is stored, its event raised, and then, with `setSceneObjectActive`, the scene object
    /// switched to match; the same value does nothing.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    template <class V>
    void Fields(V& v)
    {
        v("setSceneObjectActive", setSceneObjectActive);
        v("_isActivated", _isActivated);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool setSceneObjectActive = false;
    bool _isActivated = true;
};

}  // namespace holms
