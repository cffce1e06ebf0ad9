#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/StarLightGlob.h"
#include "stagetime/animation/MimicTransform.h"

namespace engine
{
class Transform;
}

namespace holms
{
class Elemental;
class InteractiveObject;
class LanternHolder;

/// The level's one lantern, the vessel of the light. It always hangs on one holder (a character or a
/// stand): its mimic bones follow the holder's attachment bones, eased on a hand-over. It is lit exactly
/// while its slot holds a glob, and lighting it means a glob flying into that slot. Neither the holder
/// nor the light is stage-time state: scrubbing undoes neither.
class Lantern : public engine::Behaviour
{
public:
    /// Shows the lit state, listens to the slot and takes the mimic bones' updates on itself.
    void Start() override;
    /// Updates the mimic bones in array order.
    void LateUpdate() override;
    void OnDestroy() override;

    /// Where the lantern visibly is: mimic bone 0 (its own transform without bones).
    engine::Transform* transform() const;
    bool isLit() const { return IsLit(); }
    /// The slot holds a glob.
    bool IsLit() const;
    /// A glob flies in from `fromTx` (default: the slot's attach point) with its `toLantern` ease. For
    /// an unlit lantern: callers check first.
    void Light(engine::Transform* fromTx = nullptr);
    /// The glob is attached at once; the visible arrival is announced within the call.
    void LightNoEase(engine::Transform* fromTx);
    /// Like `LightNoEase`, with a glob twice the size.
    void BigLight(engine::Transform* fromTx);
    /// The slot kills its glob.
    void Extinguish();
    /// The glob's flight into the lantern has ended.
    void LightVisiblyArrived();
    /// Odile's lantern when the holder's object is Odile, the jumper's otherwise.
    StarLightGlob::LightHolder GetLightHolder() const;
    void ClearLanternTrails();
    /// The slot is empty.
    bool CanRecieveElemental() const;
    /// When lit, the glob shows the mood.
    void SetLightState(StarLightGlob::LightState state, float weight);
    /// The light was given to an object that takes it (a light bridge or the end beacon).
    void PlaceLantern(InteractiveObject* interactiveObject);
    /// Hangs on the holder without a lerp.
    void Initialise(LanternHolder* startingHolder);

    LanternHolder* lanternHolder() const { return _lanternHolder.Get(); }
    /// The mimic bone i, or null.
    MimicTransform* mimicBone(size_t i) const;
    size_t mimicBoneCount() const { return lanternMimicBones.size(); }

    /// Exactly one of the two carries the lantern.
    static bool CanTransfer(LanternHolder* a, LanternHolder* b);
    /// Moves the lantern from whichever carries it to the other, without a lerp.
    static void Transfer(LanternHolder* a, LanternHolder* b);
    /// The old holder lets go, the new one attaches with the lerp, then `OnLanternChangedHolder`.
    /// Nothing when `from` does not carry a lantern.
    static void TransferFromTo(LanternHolder* from, LanternHolder* to,
                               const MimicTransform::LerpSettings& lerp);

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolIsLit", boolIsLit);
        v("containerZone", containerZone);
        v("lanternMimicBones", lanternMimicBones);
        v("heroPutDownLantern", heroPutDownLantern);
        v("heroPickUpLantern", heroPickUpLantern);
        v("_isLit", _isLit);
    }

    /// May be empty.
    engine::Ref<engine::Animator> animator;
    int32_t boolIsLit = 0;
    engine::Ref<ElementalContainer> containerZone;
    /// Bone i follows attachment bone i of the holder; bone 0 is the visible lantern.
    std::vector<engine::Ref<MimicTransform>> lanternMimicBones;
    engine::Ref<LanternHolder> _lanternHolder;

    engine::Event<Lantern*> OnReceivedLight;
    engine::Event<Lantern*> OnLostLight;
    engine::Event<Lantern*> OnLanternChangedHolder;
    engine::Event<Lantern*> OnLightVisiblyArrived;
    static inline engine::Event<Lantern*> OnReceivedLightGlobal;
    static inline engine::Event<Lantern*> OnLostLightGlobal;
    static inline engine::Event<Lantern*> OnLightVisiblyArrivedGlobal;
    /// The lantern and the object that took its light.
    static inline engine::Event<Lantern*, InteractiveObject*> OnPlacedLantern;

    /// Used when a character puts the lantern on a stand (ease in) or takes it from one (ease out); real
    /// time, so that scrubbing does not undo a hand-over.
    MimicTransform::LerpSettings heroPutDownLantern{DefaultPutDownCurve(), 1.0f, TimeType::RealTime};
    MimicTransform::LerpSettings heroPickUpLantern{DefaultPickUpCurve(), 1.0f, TimeType::RealTime};
    /// A mirror of the lit state; nothing reads it.
    bool _isLit = false;

private:
    static engine::AnimationCurve DefaultPutDownCurve();
    static engine::AnimationCurve DefaultPickUpCurve();

    /// Subscribes to the slot once; also before `Start` when something lights the lantern first.
    void ListenToContainer();
    void ShowLitState();
    void OnContainerReceived(ElementalContainer* container, Elemental* glob);
    void OnContainerLost(ElementalContainer* container, Elemental* glob);

    engine::Ref<ElementalContainer> listenedContainer;
};

}  // namespace holms
