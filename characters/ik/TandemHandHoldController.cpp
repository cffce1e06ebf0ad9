/*
 * Drives a TandemHandHoldPositioner from two sides. Update sends it one blend weight for the pair,
 * taken from the markers, while the interaction events set a weight per character and switch
 * tracking off and on. Start and OnDestroy bracket the event subscriptions.
 */
#include "characters/ik/TandemHandHoldController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "stagetime/controllers/StageTimeController_Interaction.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
// The events belong to the class rather than to one interaction, so the handlers hear every
// interaction that raises them.
void TandemHandHoldController::Start()
{
    StageTimeController_Interaction::OnInteractionStarted.Add(
        this, &TandemHandHoldController::OnInteractionStarted);
    StageTimeController_Interaction::OnInteractionUpdated.Add(
        this, &TandemHandHoldController::OnInteractionUpdated);
    StageTimeController_Interaction::OnInteractionFinished.Add(
        this, &TandemHandHoldController::OnInteractionFinished);
}

// Each Add in Start needs its matching Remove here, or an event could call into a destroyed
// object.
void TandemHandHoldController::OnDestroy()
{
    StageTimeController_Interaction::OnInteractionStarted.Remove(
        this, &TandemHandHoldController::OnInteractionStarted);
    StageTimeController_Interaction::OnInteractionUpdated.Remove(
        this, &TandemHandHoldController::OnInteractionUpdated);
    StageTimeController_Interaction::OnInteractionFinished.Remove(
        this, &TandemHandHoldController::OnInteractionFinished);
}

void TandemHandHoldController::Update()
{
    TandemHandHoldPositioner* holder = handHolder.Get();
    // With nobody to follow, the holder keeps its last weight; the 0 that the getter returns for
    // an empty list is not sent.
    if (!holder || controllersToFollow.empty())
        return;
    holder->handBlendWeight(GetMinWeightFromAllControllers());
}

float TandemHandHoldController::GetMinWeightFromAllControllers() const
{
    if (controllersToFollow.empty())
        return 0.0f;
    // Starting at 1 caps the result. Strengths of 0.9 and 0.4 give 0.4, so the hands join only as
    // far as the character least inside allows.
    float least = 1.0f;
    for (const engine::Ref<StageTimeObjectController>& controller : controllersToFollow)
        least = std::min(least, GetMaxWeightForController(controller.Get()));
    return least;
}

float TandemHandHoldController::GetMaxWeightForController(const StageTimeObjectController* controller) const
{
    // A lost character holds no hand.
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    if (!body)
        return 0.0f;
    // Overlapping markers do not add up: 0.3 in one and 0.8 in another give 0.8. Unset markers are
    // passed over, and with none the result is 0.
    float greatest = 0.0f;
    for (const engine::Ref<SplineMarker>& area : splineAreas)
    {
        if (const SplineMarker* marker = area.Get())
            greatest = std::max(greatest, marker->GetStrengthOfObject(body));
    }
    return greatest;
}

// Only tracking stops here; the weights change with the updates that follow.
void TandemHandHoldController::OnInteractionStarted(StageTimeController_Interaction* /*interaction*/)
{
    if (TandemHandHoldPositioner* holder = handHolder.Get())
        holder->enableTracking = false;
}

void TandemHandHoldController::OnInteractionUpdated(StageTimeController_Interaction* interaction)
{
    // Also rules out a blend time of 0, which is the divisor below.
    if (!interaction || !(interactionOffsetBlendTime > 0.0f))
        return;
    const float offset = interaction->GetStageTimeOffset();
    // With the default 0.2, an offset of 0 gives full weight, 0.05 gives 0.15 / 0.2 = 0.75, and
    // 0.2 or more gives 0.
    SetAllCharacterWeights(engine::Mathf::Clamp01(interactionOffsetBlendTime - offset) /
                           interactionOffsetBlendTime);
}

// Restores what the other two handlers changed; without it the last faded weight would remain
// after the interaction.
void TandemHandHoldController::OnInteractionFinished(StageTimeController_Interaction* /*interaction*/)
{
    SetAllCharacterWeights(1.0f);
    if (TandemHandHoldPositioner* holder = handHolder.Get())
        holder->enableTracking = true;
}

void TandemHandHoldController::SetAllCharacterWeights(float weight)
{
    TandemHandHoldPositioner* holder = handHolder.Get();
    if (!holder)
        return;
    for (const engine::Ref<StageTimeObjectController>& handle : controllersToFollow)
    {
        // A lost controller is skipped so that the others still get their weight.
        if (StageTimeObjectController* controller = handle.Get())
            holder->SetCharacterWeight(controller->character(), weight);
    }
}

}  // namespace holms
