#pragma once

#include <vector>

#include "engine/event/Event.h"
#include "foundation/activation/IActivated.h"
#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineObject.h"

namespace holms
{
class StageTimeObjectController;

/// A spline object that acts on the stage-time object controllers passing it (directions and time
/// blockers derive from it). It is an activation target with an on/off state, acts only on the
/// characters of its white-list, and can invert its state for a controller whose lantern holder carries
/// light.
class ControllerActivatedSplineObject : public SplineObject, public IActivated
{
public:
    bool isActivated() const override { return _isActivated; }
    /// A real change stores the value, raises the matching event and then calls `Activated()` or
    /// `Deactivated()`; the same value does nothing at all.
    void SetIsActivated(bool value) override;
    engine::Event<>& GetOnActivated() override { return OnActivated; }
    engine::Event<>& GetOnDeactivated() override { return OnDeactivated; }
    /// What switching on and off means to the subclass (re-planning the controllers on its spline).
    virtual void Activated() = 0;
    virtual void Deactivated() = 0;
    /// Places the object, then calls `Activated()` when it starts activated (without raising the event).
    void PlayMode_Initialise() override;

    /// An empty white-list admits every controller; otherwise only a controller carrying a character
    /// that is listed exactly.
    bool PassesWhiteListCheck(StageTimeObjectController* controller) const;
    /// The white-list must pass; then the state, inverted for a lantern holder with light when
    /// `isToggledByLight` is set. The inversion is evaluated on every call, never stored.
    bool IsActiveForController(StageTimeObjectController* controller) const;

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("whiteList", whiteList);
        v("isToggledByLight", isToggledByLight);
        v("_isActivated", _isActivated);
    }

    engine::Event<> OnActivated;
    engine::Event<> OnDeactivated;
    /// The characters this object acts on; empty means every controller.
    std::vector<CharacterIdentifier> whiteList;
    bool isToggledByLight = false;

protected:
    /// The designer's value is the starting state.
    bool _isActivated = true;
};

}  // namespace holms
