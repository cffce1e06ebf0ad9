#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "interaction/lantern/LanternInteractiveObject.h"
#include "stagetime/controllers/FocusCameraSettings.h"

namespace holms
{
class ElementalContainer;

/// A vacuum (the creature Vizizi): sucks the light out of a passing lit lantern, without a button press
/// while it is open. Its slot holds the glob only for the glob's flight, at whose end the glob dies.
class InteractiveVacuum : public LanternInteractiveObject, public IActivated
{
public:
    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    /// Open, and the holder carries a lit lantern.
    bool IsInteractable(StageTimeObjectController* controller, LanternHolder* holder) override;
    /// Announces the absorption, optionally takes camera and input over, and draws the glob in.
    bool DoInteract(StageTimeObjectController* controller, LanternHolder* holder) override;
    using LanternInteractiveObject::DoInteract;
    using LanternInteractiveObject::IsInteractable;

    /// Open.
    bool isActivated() const override { return _isActivated; }
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }
    bool IsOpen() const { return _isActivated; }

    template <class V>
    void Fields(V& v)
    {
        LanternInteractiveObject::Fields(v);
        v("elementalArea", elementalArea);
        v("nearbyLantern", nearbyLantern);
        v("_isActivated", _isActivated);
        v("doCameraFocusOnInteraction", doCameraFocusOnInteraction);
        v("focusCameraOnInteraction", focusCameraOnInteraction);
    }

    engine::Ref<ElementalContainer> elementalArea;
    /// Authoring data; not read at run time.
    engine::Ref<engine::Transform> nearbyLantern;
    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    bool _isActivated = true;
    bool doCameraFocusOnInteraction = false;
    FocusCameraSettings focusCameraOnInteraction;

    /// A vacuum has taken the lantern's light.
    static inline engine::Event<> OnLightAbsorbed;
};

}  // namespace holms
