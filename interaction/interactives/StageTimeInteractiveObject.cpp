/*
 * Lets a character use an interactive object that travels with a moving carrier. Availability is
 * gated by pairs of node and zone: the user must be in range of a zone's marker while the carrier
 * stands near the node of the same pair, and the carried object must agree too. The interaction,
 * its begin and end steps and the local offset are forwarded to the carried object, and each of
 * these paths copes with there being none.
 */
#include "interaction/interactives/StageTimeInteractiveObject.h"

#include "engine/log/Log.h"
#include "interaction/interactives/InteractionZone.h"
#include "splines/SplineParamRange.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
bool StageTimeInteractiveObject::WillAutoActivateForController(StageTimeObjectController* user)
{
    InteractiveObject* carried = movingInteactable.Get();
    return carried && carried->WillAutoActivateForController(user) && IsInteractable(user);
}

bool StageTimeInteractiveObject::InternalIsInteractable(StageTimeObjectController* user)
{
    InteractiveObject* carried = movingInteactable.Get();
    if (!carried)
        return ReportMissingCarried();
    const SplineObject* userBody = user ? user->splineObject() : nullptr;
    // The first pair that passes both tests settles the answer. If the carried object then
    // refuses, later pairs are not tried, as its answer does not depend on the zone.
    for (const Zone& entry : interactableZones)
    {
        const InteractionZone* zone = entry.zone.Get();
        const SplineMarker* marker = zone ? zone->zone.Get() : nullptr;
        if (marker && marker->IsInRange(userBody) && IsCarrierNearNode(entry.node.Get()))
            return carried->IsInteractable(user);
    }
    return false;
}

bool StageTimeInteractiveObject::DoInteract(StageTimeObjectController* user)
{
    InteractiveObject* carried = movingInteactable.Get();
    if (!carried)
        return ReportMissingCarried();
    return carried->Interact(user);
}

void StageTimeInteractiveObject::BecomeInteractive(StageTimeObjectController* user)
{
    if (InteractiveObject* carried = movingInteactable.Get())
        carried->BecomeInteractive(user);
    InteractiveObject::BecomeInteractive(user);
}

void StageTimeInteractiveObject::EndInteractive(StageTimeObjectController* user)
{
    if (InteractiveObject* carried = movingInteactable.Get())
        carried->EndInteractive(user);
    InteractiveObject::EndInteractive(user);
}

bool StageTimeInteractiveObject::GetLocalInteractionOffset(engine::Vector3& position)
{
    if (InteractiveObject* carried = movingInteactable.Get())
        return carried->GetLocalInteractionOffset(position);
    position = engine::Vector3(0.0f);
    return false;
}

bool StageTimeInteractiveObject::IsCarrierNearNode(const engine::SplineNode* node) const
{
    const StageTimeObjectController* carrier = controller.Get();
    const SplineObject* carrierBody = carrier ? carrier->splineObject() : nullptr;
    engine::Spline* spline = node ? node->GetDefaultSpline() : nullptr;
    float nodeParam = 0.0f;
    if (!carrierBody || !spline || !node->TryGetParameter(spline, nodeParam))
        return false;
    // Turns the distance into spline parameter units, the units of the node's parameter. With a
    // distance of 0.5 on a spline of length 10 the half-width is 0.05, so a node at 0.4 accepts a
    // carrier between 0.35 and 0.45.
    const float halfWidth = distanceFromNodeToBeActive * SplinePosition(spline, 0.0f).splineInverseLength();
    return SplineParamRange(spline, nodeParam - halfWidth, nodeParam + halfWidth)
        .Contains(carrierBody->splinePosition());
}

bool StageTimeInteractiveObject::ReportMissingCarried()
{
    // The flag is not cleared again, so repeated queries on an object without a carried one log a
    // single error.
    if (!reportedMissingCarried)
        engine::LogError("StageTimeInteractiveObject: there is no carried interactive object to use", this);
    reportedMissingCarried = true;
    return false;
}

}  // namespace holms
