#pragma once

#include "engine/event/Event.h"
#include "interaction/interactives/InteractiveObject.h"

namespace holms
{
class LanternHolder;

/// An object lit for good by a lit lantern, which keeps its light. By default a holder with a lit
/// lantern lights it without a button press.
class InteractiveIgnitable : public InteractiveObject
{
public:
    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    /// Not lit, and the controller's holder carries a lit lantern.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    bool DoInteract(StageTimeObjectController* controller) override;

    bool IsLit() const { return isLit; }
    /// Lit, and `OnIgniterChanged` raised (also when it already was).
    void Light();

    template <class V>
    void Fields(V& v)
    {
        InteractiveObject::Fields(v);
        v("willAutoLightSelf", willAutoLightSelf);
        v("isLit", isLit);
    }

    bool willAutoLightSelf = true;
    bool isLit = false;
    engine::Event<> OnIgniterChanged;

protected:
    /// The controller's lantern holder, or null.
    static LanternHolder* HolderOf(StageTimeObjectController* controller);
};

}  // namespace holms
