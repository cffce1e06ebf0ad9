#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
class InteractionZoneBase;
class InteractiveObject;
class StageTimeObjectController;

/// Marks entering and leaving the zones of the interactables that matter (the end beacon, and the
/// lantern safe house, glitch panels, light bridges and chimes) with the rumble manager's zone
/// rumbles.
class InteractionZoneRumble : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    /// The zone and its target exist and the target is one of the interactables that rumble.
    static bool Qualifies(const InteractionZoneBase* zone);

    template <class V>
    void Fields(V& /*v*/)
    {
    }

private:
    void OnBecomeInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);
    void OnEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController* controller);
};

}  // namespace holms
