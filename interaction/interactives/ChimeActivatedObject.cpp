/*
 * Toggles an activation target when a matching chime rings, and shows an outline while a zone
 * offers such a chime. The signals come through static events, so each instance hears all chimes
 * and zones and filters them by its own `chime`. The zone handlers only show or hide the outline
 * group; Update advances it. The events outlive the object, so OnDestroy has to remove exactly
 * what Start added.
 */
#include "interaction/interactives/ChimeActivatedObject.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "interaction/interactives/InteractionZoneBase.h"
#include "interaction/interactives/InteractiveChime.h"

namespace holms
{
void ChimeActivatedObject::Start()
{
    InteractiveChime::OnActivatedChime.Add(this, &ChimeActivatedObject::OnChimeRang);
    InteractionZoneBase::OnBecomeInteractive.Add(this, &ChimeActivatedObject::OnZoneBecameInteractive);
    InteractionZoneBase::OnEndedInteractive.Add(this, &ChimeActivatedObject::OnZoneEndedInteractive);
    // With either one missing the group stays empty and the outline code is skipped, while
    // toggling still works.
    if (responseOutline && outliner)
    {
        outlineGroup = std::make_shared<OutlineGroup>(responseOutline.Get(),
                                                      std::vector<ObjectOutliner*>{outliner.Get()});
        outlineGroup->Hide();
        outlineGroup->ClearOutline();
    }
}

void ChimeActivatedObject::Update()
{
    if (!outlineGroup)
        return;
    // A finished group is cleared instead of advanced, until a zone handler sets it going again.
    if (outlineGroup->IsFinished())
        outlineGroup->ClearOutline();
    else
        outlineGroup->Update(engine::Time::GetDeltaTime());
}

void ChimeActivatedObject::OnDestroy()
{
    InteractiveChime::OnActivatedChime.Remove(this, &ChimeActivatedObject::OnChimeRang);
    InteractionZoneBase::OnBecomeInteractive.Remove(this, &ChimeActivatedObject::OnZoneBecameInteractive);
    InteractionZoneBase::OnEndedInteractive.Remove(this, &ChimeActivatedObject::OnZoneEndedInteractive);
}

bool ChimeActivatedObject::DoesMatch(ChimeType type) const
{
    const auto bits = static_cast<int32_t>(chime);
    // A responder set to LIGHT (1) accepts a BOTH ring, as 3 & 1 is 1; one set to BOTH (3) refuses
    // a LIGHT ring, as 1 & 3 is 1 and not 3.
    return (static_cast<int32_t>(type) & bits) == bits;
}

bool ChimeActivatedObject::IsMatchingChime(const InteractionZoneBase* zone) const
{
    // The cast yields null for a target of another kind as well as for an empty one, so neither
    // matches.
    const auto* target = zone ? dynamic_cast<const InteractiveChime*>(zone->targetObject.Get()) : nullptr;
    return target && DoesMatch(target->chimeType);
}

void ChimeActivatedObject::OnChimeRang(ChimeType type)
{
    if (!DoesMatch(type))
        return;
    IActivated* target = activatedObject.activated();
    if (!target)
    {
        // The flag limits the error to one per object, since each further matching ring would meet
        // the same gap.
        if (!reportedMissingTarget)
            engine::LogError("ChimeActivatedObject has no activation target to toggle", this);
        reportedMissingTarget = true;
        return;
    }
    // The state is read from the target at the moment of the ring, so a change made elsewhere
    // since the last ring is taken into account.
    target->SetIsActivated(!target->isActivated());
}

void ChimeActivatedObject::OnZoneBecameInteractive(InteractionZoneBase* zone, StageTimeObjectController*)
{
    if (outlineGroup && IsMatchingChime(zone))
        outlineGroup->Show();
}

void ChimeActivatedObject::OnZoneEndedInteractive(InteractionZoneBase* zone, StageTimeObjectController*)
{
    if (outlineGroup && IsMatchingChime(zone))
        outlineGroup->Hide();
}

}  // namespace holms
