#pragma once

#include "interaction/beacons/InteractiveIgnitable.h"

namespace holms
{
/// An ignitable that can start lit and, once lit, relights every empty lantern brought to it.
class InteractiveIgniter : public InteractiveIgnitable
{
public:
    /// Lit from the start when `startsLit`.
    void Start() override;

    bool WillAutoActivateForController(StageTimeObjectController* controller) override;
    /// The holder carries the lantern: empty for a lit igniter, lit for a dark one.
    bool InternalIsInteractable(StageTimeObjectController* controller) override;
    /// A lit igniter lights the holder's empty lantern; a dark one is lit by a lit lantern. True whenever
    /// the controller has a holder, even when nothing changed.
    bool DoInteract(StageTimeObjectController* controller) override;

    template <class V>
    void Fields(V& v)
    {
        InteractiveIgnitable::Fields(v);
        v("startsLit", startsLit);
    }

    bool startsLit = true;
};

}  // namespace holms
