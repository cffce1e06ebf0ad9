#pragma once

#include "engine/core/Behaviour.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"

namespace holms
{
/// The base of components that run only while activated: the activation state is the component's
/// enabled flag. Becoming enabled-and-active raises `OnActivated` and the reverse `OnDeactivated`,
/// whoever caused it (also switching its scene object on or off). A derived class that overrides
/// `OnEnable` or `OnDisable` calls the base.
class ActivatedBehaviour : public engine::Behaviour, public IActivated
{
public:
    void OnEnable() override;
    void OnDisable() override;

    bool isActivated() const override { return GetEnabled(); }
    void SetIsActivated(bool value) override { SetEnabled(value); }
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;

protected:
    ActivatedBehaviour() = default;
};

}  // namespace holms
