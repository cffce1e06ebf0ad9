/*
 * Runs the lantern: its lit state, its place on a holder and the events that tell others of both.
 * The slot is the source of truth for light. Lighting asks the manager to spawn a glob, the slot
 * then reports its arrival or loss, and the handlers update the animator before they raise the
 * lantern's events. Holder changes go through `Initialise` or `TransferFromTo`, which attach
 * first, then record the holder, then announce it.
 */
#include "interaction/lantern/Lantern.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/behaviours/EventExtensions.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/scene/AnimationUtils.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalManager.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/characters/Character.h"

namespace holms
{
namespace
{
/// A flight of no length: the glob is attached within the call.
Elemental::QuickEase NoEase()
{
    Elemental::QuickEase ease;
    ease.delay = 0.0f;
    ease.duration = 0.0f;
    return ease;
}
}  // namespace

engine::AnimationCurve Lantern::DefaultPutDownCurve()
{
    return AnimationCurveUtils::EaseIn();
}

engine::AnimationCurve Lantern::DefaultPickUpCurve()
{
    return AnimationCurveUtils::EaseOut();
}

void Lantern::Start()
{
    ShowLitState();
    ListenToContainer();
    for (const engine::Ref<MimicTransform>& bone : lanternMimicBones)
    {
        // Manual mode leaves the updating to `LateUpdate`, which is what fixes the order of the
        // bones; in another mode they could also update by themselves.
        if (MimicTransform* mimic = bone.Get())
            mimic->updateMode = MimicTransform::UpdateMode::MANUAL;
    }
}

void Lantern::LateUpdate()
{
    for (const engine::Ref<MimicTransform>& bone : lanternMimicBones)
    {
        if (MimicTransform* mimic = bone.Get())
            mimic->UpdateTransform();
    }
}

void Lantern::OnDestroy()
{
    // Unsubscribes from the remembered slot and not from `containerZone`, which may have been
    // pointed elsewhere since.
    if (ElementalContainer* container = listenedContainer.Get())
    {
        container->OnRecievedElemental.Remove(this, &Lantern::OnContainerReceived);
        container->OnLostElemental.Remove(this, &Lantern::OnContainerLost);
    }
    listenedContainer.Reset();
}

engine::Transform* Lantern::transform() const
{
    if (const MimicTransform* bone = mimicBone(0))
        return bone->GetTransform();
    return GetTransform();
}

bool Lantern::IsLit() const
{
    const ElementalContainer* container = containerZone.Get();
    return container && container->HasElemental();
}

void Lantern::Light(engine::Transform* fromTx)
{
    // Must come before the spawn: the lantern may be lit before its `Start`, and the glob's
    // arrival would then pass without updating the animator or raising `OnReceivedLight`.
    ListenToContainer();
    if (ElementalManager* manager = ElementalManager::instance())
        manager->SpawnOnLantern(this, fromTx);
}

void Lantern::LightNoEase(engine::Transform* fromTx)
{
    // Here the glob is attached inside the spawn call, so subscribing after it would be too late.
    ListenToContainer();
    if (ElementalManager* manager = ElementalManager::instance())
        manager->SpawnOnLantern(this, fromTx, NoEase());
}

void Lantern::BigLight(engine::Transform* fromTx)
{
    ListenToContainer();
    if (ElementalManager* manager = ElementalManager::instance())
        manager->SpawnOnLantern(this, fromTx, engine::Vector3(2.0f, 2.0f, 2.0f), NoEase());
}

void Lantern::Extinguish()
{
    if (ElementalContainer* container = containerZone.Get())
        container->KillAll();
}

void Lantern::LightVisiblyArrived()
{
    // Listeners of this lantern hear of it before the global ones; the received and lost events
    // keep the same order.
    EventExtensions::CallSafe(OnLightVisiblyArrived, this);
    EventExtensions::CallSafe(OnLightVisiblyArrivedGlobal, this);
}

StarLightGlob::LightHolder Lantern::GetLightHolder() const
{
    const LanternHolder* holder = _lanternHolder.Get();
    const Character* character = holder ? holder->GetGameObject()->GetComponent<Character>() : nullptr;
    // No holder, or a holder without a `Character` such as a stand, falls through to the jumper's
    // value.
    if (character && character->identifier == CharacterIdentifier::Odile)
        return StarLightGlob::LightHolder::LanternOdile;
    return StarLightGlob::LightHolder::LanternJumper;
}

void Lantern::ClearLanternTrails()
{
    const ElementalContainer* container = containerZone.Get();
    const Elemental* glob = container ? container->GetElement() : nullptr;
    if (!glob)
        return;
    // The trails belong to the glob's object, not the lantern's, so an unlit lantern has none to
    // clear.
    for (engine::TrailRenderer* trail :
         glob->GetGameObject()->GetComponentsInChildren<engine::TrailRenderer>(true))
        trail->Clear();
}

bool Lantern::CanRecieveElemental() const
{
    const ElementalContainer* container = containerZone.Get();
    return container && container->CanRecieveElemental();
}

void Lantern::SetLightState(StarLightGlob::LightState state, float weight)
{
    const ElementalContainer* container = containerZone.Get();
    const Elemental* glob = container ? container->GetElement() : nullptr;
    StarLightGlob* facade = glob ? glob->facade() : nullptr;
    if (!facade)
        return;
    facade->lightState(state);
    facade->excitementLevel(weight);
}

void Lantern::PlaceLantern(InteractiveObject* interactiveObject)
{
    EventExtensions::CallSafe(OnPlacedLantern, this, interactiveObject);
}

void Lantern::Initialise(LanternHolder* startingHolder)
{
    ListenToContainer();
    // Default lerp settings stand for no easing. With a null holder nothing is attached, but the
    // recorded holder is still cleared and the event still raised.
    if (startingHolder)
        startingHolder->AttachLantern(this, MimicTransform::LerpSettings());
    _lanternHolder.Reset(startingHolder);
    EventExtensions::CallSafe(OnLanternChangedHolder, this);
}

MimicTransform* Lantern::mimicBone(size_t i) const
{
    return i < lanternMimicBones.size() ? lanternMimicBones[i].Get() : nullptr;
}

bool Lantern::CanTransfer(LanternHolder* a, LanternHolder* b)
{
    const bool aCarries = a && a->HasLantern();
    const bool bCarries = b && b->HasLantern();
    // True when just one side carries: a carrier and an empty holder give true, two empty holders
    // or two carriers give false. A null side counts as empty, so true does not promise that there
    // is a receiver.
    return aCarries != bCarries;
}

void Lantern::Transfer(LanternHolder* a, LanternHolder* b)
{
    // `a` is asked first, so if both carried a lantern, the one of `a` would move.
    if (a && a->HasLantern())
        TransferFromTo(a, b, MimicTransform::LerpSettings());
    else if (b && b->HasLantern())
        TransferFromTo(b, a, MimicTransform::LerpSettings());
}

void Lantern::TransferFromTo(LanternHolder* from, LanternHolder* to, const MimicTransform::LerpSettings& lerp)
{
    Lantern* lantern = from ? from->lantern.Get() : nullptr;
    // Both ends are checked before anything changes, so a missing receiver leaves the lantern with
    // its present holder.
    if (!lantern || !to)
        return;
    // The lantern pointer was read above because the old holder lets go of it here.
    // `_lanternHolder` changes only after the attach, so code run by `AttachLantern` still sees
    // the old holder, while listeners of the event see the new one.
    from->RemoveLantern();
    to->AttachLantern(lantern, lerp);
    lantern->_lanternHolder.Reset(to);
    EventExtensions::CallSafe(lantern->OnLanternChangedHolder, lantern);
}

void Lantern::ListenToContainer()
{
    ElementalContainer* container = containerZone.Get();
    // Several methods call this, and the check against the remembered slot keeps a repeat call
    // from adding the handlers twice, which would raise every light event twice.
    if (!container || container == listenedContainer.Get())
        return;
    container->OnRecievedElemental.Add(this, &Lantern::OnContainerReceived);
    container->OnLostElemental.Add(this, &Lantern::OnContainerLost);
    listenedContainer.Reset(container);
}

void Lantern::ShowLitState()
{
    // Reads the slot anew instead of trusting which event fired, so the same call serves `Start`,
    // arrival and loss.
    _isLit = IsLit();
    if (animator)
        AnimationUtils::SafeSetBool(animator, boolIsLit, _isLit);
}

void Lantern::OnContainerReceived(ElementalContainer*, Elemental*)
{
    ShowLitState();
    EventExtensions::CallSafe(OnReceivedLight, this);
    EventExtensions::CallSafe(OnReceivedLightGlobal, this);
}

void Lantern::OnContainerLost(ElementalContainer*, Elemental*)
{
    ShowLitState();
    EventExtensions::CallSafe(OnLostLight, this);
    EventExtensions::CallSafe(OnLostLightGlobal, this);
}

}  // namespace holms
