#pragma once

#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "interaction/elementals/StarLightGlob.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/objects/ILanternHolder.h"

namespace holms
{
class ElementalContainer;
class InteractiveObject;
class Lantern;

/// The attachment bones that carry the level's lantern: on a character (Odile, Cassor, the jumper) or on
/// a lantern stand. While it carries the lantern it listens to the lantern's light, and it keeps the
/// lantern interactables near it, from which the carried glob takes its mood (scared near a vacuum,
/// excited near a bridge or an ignitable).
class LanternHolder : public engine::Behaviour, public ILanternHolder
{
public:
    /// An interactable near the holder and the zone's proximity weight (0..1).
    using NearbyEntry = std::pair<engine::Ref<InteractiveObject>, float>;

    /// Stops listening to the carried lantern.
    void OnDestroy() override;

    /// Carries a lantern.
    bool HasLantern() const override;
    /// Carries a lantern that is lit.
    bool HasLight() const override;
    engine::Event<>& GetOnElementalStateChanged() override { return OnElementalStateChanged; }
    LanternHolder* AsLanternHolder() override { return this; }
    /// Carries an unlit lantern.
    bool CanTakeElement() const;
    /// The carried lantern's slot; null without a lantern.
    ElementalContainer* elementContainer() const;
    const std::vector<engine::Ref<engine::Transform>>& attachBones() const { return attachToBones; }

    /// The lantern's mimic bones take this holder's attachment bones, eased by valid settings in play,
    /// else at their next update; in play the holder then listens to the lantern and announces the change.
    void AttachLantern(Lantern* newLantern, const MimicTransform::LerpSettings& lerpSettings);
    /// Lets the lantern go and announces it; returns it (null when none was carried).
    Lantern* RemoveLantern();

    /// Adds the interactable or overwrites its weight, then updates the mood.
    void SetNearInteractable(InteractiveObject* interactable, float weight);
    /// Removes it and, if it was there, updates the mood.
    void ClearNearInteractable(InteractiveObject* interactable);
    /// The heaviest entry strictly above 0 (the first of equal ones); null and 0 without one.
    InteractiveObject* GetClosestObject(float& weight) const;
    /// The first vacuum (scared, -1) or bridge or ignitable (excited, 1) in the order they came near,
    /// with that entry's weight; `None` and 0 without one.
    StarLightGlob::LightState GetLightState(float& weight) const;

    /// Carries a lantern whose visible bone is still easing to its new place.
    bool IsTransferring() const;
    /// For each of its attachment bones, the lantern's matching bone that is lerping takes the duration.
    void SetLerpFinishTime(float duration);
    /// Adds to the lerp duration of each of the lantern's bones that match its attachment bones.
    void AdjustLerpTime(float delta);
    void ClearLanternTrails();

    template <class V>
    void Fields(V& v)
    {
        v("attachToBones", attachToBones);
    }

    /// Never more than the lantern has mimic bones.
    std::vector<engine::Ref<engine::Transform>> attachToBones;
    /// The carried lantern, or none.
    engine::Ref<Lantern> lantern;
    /// In the order they came near (the mood follows that order).
    std::vector<NearbyEntry> nearbyInteractables;
    /// Listens to the carried lantern's light.
    bool initialisedListener = false;

    /// Raised when the holder gains or loses the lantern or the lantern gains or loses its glob.
    engine::Event<> OnElementalStateChanged;

private:
    void Listen(Lantern* target);
    void StopListening(Lantern* target);
    void OnLightChanged(Lantern* changed);
    void UpdateMood();
};

}  // namespace holms
