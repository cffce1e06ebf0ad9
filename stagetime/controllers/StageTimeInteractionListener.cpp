/*
 * Copies the running interaction's progress into three plain values, so readers need no pointer to
 * the controller. Start and update events share one handler, which fills the values before the
 * first update arrives. The finish event zeroes them, which also turns IsActive false.
 */
#include "stagetime/controllers/StageTimeInteractionListener.h"

#include "stagetime/controllers/StageTimeController_Interaction.h"

namespace holms
{
StageTimeInteractionListener::StageTimeInteractionListener()
{
    started = StageTimeController_Interaction::OnInteractionStarted.Subscribe(
        [this](StageTimeController_Interaction* interaction) { OnUpdated(interaction); });
    updated = StageTimeController_Interaction::OnInteractionUpdated.Subscribe(
        [this](StageTimeController_Interaction* interaction) { OnUpdated(interaction); });
    finished = StageTimeController_Interaction::OnInteractionFinished.Subscribe(
        [this](StageTimeController_Interaction* interaction) { OnFinished(interaction); });
}

void StageTimeInteractionListener::Dispose()
{
    started.Cancel();
    updated.Cancel();
    finished.Cancel();
}

void StageTimeInteractionListener::OnUpdated(StageTimeController_Interaction* interaction)
{
    // A null interaction leaves the last values standing.
    if (!interaction)
        return;
    completion = interaction->GetPlayRatio();
    timeRatio = interaction->GetStageTimeRatio();
    timeOffset = interaction->GetStageTimeOffset();
}

void StageTimeInteractionListener::OnFinished(StageTimeController_Interaction* /*interaction*/)
{
    // The controller raises no updates after its clean-up, so these zeros stay until another
    // interaction reports.
    completion = 0.0f;
    timeRatio = 0.0f;
    timeOffset = 0.0f;
}

}  // namespace holms
