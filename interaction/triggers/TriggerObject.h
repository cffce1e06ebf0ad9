#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
/// An activatable thing that reacts to a controller inside a collider or a scene volume. It stores its
/// state: a new value is kept and raises its event, the same value does nothing.
class TriggerObject : public engine::Behaviour, public IActivated
{
public:
    bool isActivated() const override { return _isActivated; }
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    template <class V>
    void Fields(V& v)
    {
        v("ignoreOwnerSpline", ignoreOwnerSpline);
        v("blockerSquishTime", blockerSquishTime);
        v("_isActivated", _isActivated);
        v("collisionCollider", collisionCollider);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    /// Authoring only.
    bool ignoreOwnerSpline = true;
    /// Seconds: the soft span of the gates a gated volume builds for this trigger, and the stage-time
    /// offset vines give such a volume.
    float blockerSquishTime = 0.2f;
    bool _isActivated = true;
    /// The volume of the real-time check; may be empty.
    engine::Ref<engine::Collider> collisionCollider;
};

}  // namespace holms
