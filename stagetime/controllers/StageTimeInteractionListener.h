#pragma once

#include "engine/event/Subscription.h"

namespace holms
{
class StageTimeController_Interaction;

/// The stage time manager's summary of the running interaction cut-in, kept up to date from the
/// interaction's static events. Every value is 0 while no interaction runs.
class StageTimeInteractionListener
{
public:
    StageTimeInteractionListener();
    StageTimeInteractionListener(const StageTimeInteractionListener&) = delete;
    StageTimeInteractionListener& operator=(const StageTimeInteractionListener&) = delete;

    /// Stops listening (also done when it is destroyed).
    void Dispose();
    bool IsActive() const { return completion > 0.0f; }

    /// Share of the interaction's whole play time that has passed, 0..1.
    float completion = 0.0f;
    /// How far stage time is along the interaction's forward stretch.
    float timeRatio = 0.0f;
    /// Stage seconds ahead of where the interaction began.
    float timeOffset = 0.0f;

private:
    void OnUpdated(StageTimeController_Interaction* interaction);
    void OnFinished(StageTimeController_Interaction* interaction);

    engine::Subscription started;
    engine::Subscription updated;
    engine::Subscription finished;
};

}  // namespace holms
