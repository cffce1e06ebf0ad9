#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
/// A wire from a sender to an activation receiver: a stored reference to any component, used when that
/// component implements `IActivated`. A wire without such a target reads false and ignores writes.
struct ActivatedSceneObject
{
    ActivatedSceneObject() = default;
    explicit ActivatedSceneObject(engine::Component* target) : activatedObject(target) {}

    /// The target as `IActivated`, or null when the reference is empty, gone or does not implement it.
    IActivated* activated() const { return dynamic_cast<IActivated*>(activatedObject.Get()); }
    bool isActivated() const;
    void SetIsActivated(bool value) const;
    void SetTarget(engine::Component* target) { activatedObject = target; }

    template <class V>
    void Fields(V& v)
    {
        v("activatedObject", activatedObject);
    }

    engine::Ref<engine::Component> activatedObject;
};

}  // namespace holms
