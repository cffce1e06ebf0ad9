/*
 * Points a lantern's mimic bones at this holder's bones and passes news of its light on.
 * AttachLantern and RemoveLantern change the carried reference and the two light subscriptions
 * together, then raise OnElementalStateChanged, so handlers already read the new state. Changes to
 * the near list and light events both end in UpdateMood, which reduces that ordered list to one
 * state and weight for the carried lantern. The lerp methods reach the same bones through the same
 * index pairing that AttachLantern uses.
 */
#include "interaction/lantern/LanternHolder.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "foundation/behaviours/EventExtensions.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
void LanternHolder::OnDestroy()
{
    // The lantern's events name this object as their subscriber, so it has to be taken off them
    // before it goes.
    StopListening(lantern.Get());
}

bool LanternHolder::HasLantern() const
{
    return lantern.Get() != nullptr;
}

bool LanternHolder::HasLight() const
{
    const Lantern* carried = lantern.Get();
    return carried && carried->IsLit();
}

bool LanternHolder::CanTakeElement() const
{
    const Lantern* carried = lantern.Get();
    return carried && !carried->IsLit();
}

ElementalContainer* LanternHolder::elementContainer() const
{
    const Lantern* carried = lantern.Get();
    return carried ? carried->containerZone.Get() : nullptr;
}

void LanternHolder::AttachLantern(Lantern* newLantern, const MimicTransform::LerpSettings& lerpSettings)
{
    if (!newLantern)
        return;
    const bool playing = engine::Application::IsPlaying();
    const bool lerp = playing && lerpSettings.IsValid();
    for (size_t i = 0; i < attachToBones.size(); ++i)
    {
        // Bones pair by index: attachToBones[2] drives mimic bone 2. A missing mimic bone is
        // skipped without shifting the pairs after it.
        MimicTransform* bone = newLantern->mimicBone(i);
        if (!bone)
            continue;
        if (lerp)
            bone->LerpToNewTransform(attachToBones[i].Get(), lerpSettings);
        else
            bone->target = attachToBones[i];
    }
    // Outside play the lantern is only posed: the carried reference and the subscriptions stay as
    // they were and no event is raised.
    if (!playing)
        return;
    // This has to come before Listen: it clears initialisedListener, and with the flag still set
    // Listen would return early and the new lantern's light would go unheard. Attaching the same
    // lantern again skips it, and the flag then keeps the handlers from being added twice.
    if (lantern.Get() != newLantern)
        StopListening(lantern.Get());
    Listen(newLantern);
    // Set before the event, because handlers such as LanternHolderAnimator::UpdateAnimator read
    // HasLantern() and HasLight() back from this holder.
    lantern.Reset(newLantern);
    EventExtensions::CallSafe(OnElementalStateChanged);
}

// Keeps the pointer in a local, since the reference is cleared before the event is raised. The
// event is raised even when nothing was carried, and the mimic bones keep their targets until
// another holder attaches the lantern.
Lantern* LanternHolder::RemoveLantern()
{
    Lantern* carried = lantern.Get();
    StopListening(carried);
    lantern.Reset();
    EventExtensions::CallSafe(OnElementalStateChanged);
    return carried;
}

void LanternHolder::SetNearInteractable(InteractiveObject* interactable, float weight)
{
    if (!interactable)
        return;
    auto found =
        std::find_if(nearbyInteractables.begin(), nearbyInteractables.end(),
                     [interactable](const NearbyEntry& entry) { return entry.first.Get() == interactable; });
    // An overwritten entry keeps its place, so a new weight never changes which entry
    // GetLightState meets first.
    if (found != nearbyInteractables.end())
        found->second = weight;
    else
        nearbyInteractables.emplace_back(engine::Ref<InteractiveObject>(interactable), weight);
    UpdateMood();
}

void LanternHolder::ClearNearInteractable(InteractiveObject* interactable)
{
    auto found =
        std::find_if(nearbyInteractables.begin(), nearbyInteractables.end(),
                     [interactable](const NearbyEntry& entry) { return entry.first.Get() == interactable; });
    if (found == nearbyInteractables.end())
        return;
    nearbyInteractables.erase(found);
    UpdateMood();
}

InteractiveObject* LanternHolder::GetClosestObject(float& weight) const
{
    InteractiveObject* closest = nullptr;
    // Starting from 0 with a strict comparison leaves out weights of 0 or less. With weights 0.4,
    // 0.7 and 0.7 the second entry wins.
    weight = 0.0f;
    for (const NearbyEntry& entry : nearbyInteractables)
    {
        InteractiveObject* object = entry.first.Get();
        if (object && entry.second > weight)
        {
            closest = object;
            weight = entry.second;
        }
    }
    return closest;
}

StarLightGlob::LightState LanternHolder::GetLightState(float& weight) const
{
    // The first match decides, not the heaviest: a bridge at 0.2 listed before a vacuum at 0.9
    // gives Excited with 0.2. An empty reference fails each cast and is passed over.
    for (const NearbyEntry& entry : nearbyInteractables)
    {
        InteractiveObject* object = entry.first.Get();
        if (dynamic_cast<InteractiveVacuum*>(object))
        {
            weight = entry.second;
            return StarLightGlob::LightState::Scared;
        }
        if (dynamic_cast<InteractiveLightBridge*>(object) || dynamic_cast<InteractiveIgnitable*>(object))
        {
            weight = entry.second;
            return StarLightGlob::LightState::Excited;
        }
    }
    weight = 0.0f;
    return StarLightGlob::LightState::None;
}

bool LanternHolder::IsTransferring() const
{
    const Lantern* carried = lantern.Get();
    // Mimic bone 0 answers for the whole lantern; lerps on the other bones are not looked at.
    const MimicTransform* bone = carried ? carried->mimicBone(0) : nullptr;
    return bone && bone->IsTransferring();
}

void LanternHolder::SetLerpFinishTime(float duration)
{
    const Lantern* carried = lantern.Get();
    if (!carried)
        return;
    // The bound is this holder's bone count, so mimic bones beyond it are left alone.
    for (size_t i = 0; i < attachToBones.size(); ++i)
    {
        if (MimicTransform* bone = carried->mimicBone(i))
            bone->SetLerpFinishTime(duration);
    }
}

void LanternHolder::AdjustLerpTime(float delta)
{
    const Lantern* carried = lantern.Get();
    if (!carried)
        return;
    for (size_t i = 0; i < attachToBones.size(); ++i)
    {
        if (MimicTransform* bone = carried->mimicBone(i))
            bone->AdjustLerpTime(delta);
    }
}

void LanternHolder::ClearLanternTrails()
{
    if (Lantern* carried = lantern.Get())
        carried->ClearLanternTrails();
}

void LanternHolder::Listen(Lantern* target)
{
    // One flag covers both subscriptions, so they must be added and removed as a pair.
    if (initialisedListener || !target)
        return;
    target->OnLostLight.Add(this, &LanternHolder::OnLightChanged);
    target->OnReceivedLight.Add(this, &LanternHolder::OnLightChanged);
    initialisedListener = true;
}

void LanternHolder::StopListening(Lantern* target)
{
    if (target)
    {
        target->OnLostLight.Remove(this, &LanternHolder::OnLightChanged);
        target->OnReceivedLight.Remove(this, &LanternHolder::OnLightChanged);
    }
    // Cleared even for a null target, so that the next Listen can subscribe.
    initialisedListener = false;
}

void LanternHolder::OnLightChanged(Lantern*)
{
    EventExtensions::CallSafe(OnElementalStateChanged);
    // Losing or gaining the glob does not touch the near list, so the mood is sent again from the
    // entries already there.
    UpdateMood();
}

void LanternHolder::UpdateMood()
{
    Lantern* carried = lantern.Get();
    if (!carried)
        return;
    // Without a matching entry None and 0 are sent, which replaces a mood set earlier.
    float weight = 0.0f;
    const StarLightGlob::LightState state = GetLightState(weight);
    carried->SetLightState(state, weight);
}

}  // namespace holms
