/*
 * Turns the state of level objects into state-machine events, in two ways. The `EveryFrameCheck`
 * family polls: the base class runs `Find` and then `Check`, and each subclass supplies the lookup
 * and the choice of event. The other listeners subscribe to a signal on entry and cancel it on
 * exit, except the animator one, which polls by itself without keeping its target. Polled events
 * are sent on every check, not only on a change, so graphs must expect repeats.
 */
#include "flow/fsm/ObjectListeners.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "flow/fsm/FsmHelp.h"
#include "foundation/activation/IActivated.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveIgnitable.h"
#include "interaction/interactives/InteractiveObject.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"

namespace holms
{
namespace
{
// The object's own lantern, else the level's.
Lantern* FindLantern(const engine::FsmOwnerDefault& input, const engine::FsmStateAction& action)
{
    if (Lantern* own = FsmHelp::GetOwnerComponent<Lantern>(input, action))
        return own;
    // Null when there is no controller, or when it holds no lantern; callers must test for it.
    LanternController* controller = LanternController::instance();
    return controller ? controller->lantern.Get() : nullptr;
}
}  // namespace

void OnActivatedObject::OnEnter()
{
    engine::GameObject* object = GetOwnerDefaultTarget(targetObject);
    activator = object ? object->GetComponent<IActivated>() : nullptr;
    if (!activator)
    {
        Finish();
        return;
    }
    // Both subscriptions are made before the first event goes out. If that event leaves the state,
    // `OnExit` finds them in place and can cancel them; made afterwards, they would stay live in a
    // state already left.
    activated = activator->GetOnActivated().Subscribe([this] { SendEvent(onActivated); });
    deactivated = activator->GetOnDeactivated().Subscribe([this] { SendEvent(onDeactivated); });
    // The present state is reported at once, so an object activated before entry still sends
    // `onActivated`.
    SendEvent(activator->isActivated() ? onActivated : onDeactivated);
}

void OnActivatedObject::OnExit()
{
    activated.Cancel();
    deactivated.Cancel();
    // This is a plain pointer that does not notice the object's destruction, so it is dropped with
    // the state.
    activator = nullptr;
}

void EveryFrameCheck::OnEnter()
{
    // The flag is raised around this one call only. `Find` therefore searches once per entry, and
    // the later calls from `OnUpdate` just test the kept reference.
    lookUp = true;
    const bool found = Find();
    lookUp = false;
    if (!found)
    {
        Finish();
        return;
    }
    if (!everyFrame)
        Finish();
    // Runs in both modes: with `everyFrame` off, the finish is requested first and the single
    // check still follows.
    Check();
}

void EveryFrameCheck::OnUpdate()
{
    // If the target disappears after entry, frames pass without an event; the action does not
    // finish.
    if (Find())
        Check();
}

bool OnBeaconChanged::Find()
{
    if (lookUp)
    {
        // The variable may hold the beacon itself or a game object carrying one. Failing both,
        // including a game object without a beacon, the active beacon is used.
        engine::Object* held = _beacon.Get(Fsm()).Get();
        EndBeacon* named = dynamic_cast<EndBeacon*>(held);
        if (!named)
        {
            if (auto* object = dynamic_cast<engine::GameObject*>(held))
                named = object->GetComponent<EndBeacon>();
        }
        beacon = named ? named : EndBeacon::GetActiveBeacon();
    }
    return beacon.Get() != nullptr;
}

void OnBeaconChanged::Check()
{
    SendEvent(beacon->IsLit() ? onSolved : onNotSolved);
}

bool OnIgniterChanged::Find()
{
    if (lookUp)
        igniter = FsmHelp::GetOwnerComponent<InteractiveIgnitable>(_igniter, *this);
    return igniter.Get() != nullptr;
}

void OnIgniterChanged::Check()
{
    SendEvent(igniter->IsLit() ? onHasFire : onNoFire);
}

bool OnLanternChanged::Find()
{
    if (lookUp)
        lantern = FindLantern(_lantern, *this);
    return lantern.Get() != nullptr;
}

void OnLanternChanged::Check()
{
    // Read once so that the variable and the event agree. The variable is set first, so a
    // transition taken on the event already sees the new value.
    const bool lit = lantern->IsLit();
    hasLight.Set(Fsm(), lit);
    SendEvent(lit ? onHasFire : onLostFire);
}

bool OnLanternHolderChanged::Find()
{
    if (lookUp)
        lanternHolder = FsmHelp::GetOwnerComponent<LanternHolder>(_lanternHolder, *this);
    return lanternHolder.Get() != nullptr;
}

void OnLanternHolderChanged::Check()
{
    // An empty holder is sorted out first; only with a lantern present is its light asked about.
    if (!lanternHolder->HasLantern())
        SendEvent(onNoLantern);
    else
        SendEvent(lanternHolder->HasLight() ? onHasLitLantern : onHasUnlitLantern);
}

bool OnLightPhobicChanged::Find()
{
    if (lookUp)
        lightPhobicVines = FsmHelp::GetOwnerComponent<LightPhobicVisualControl>(lightPhobic, *this);
    return lightPhobicVines.Get() != nullptr;
}

void OnLightPhobicChanged::Check()
{
    SendEvent(lightPhobicVines->VinesAreActive() ? onActivated : onDeactivated);
}

void OnInteractedWithObject::OnEnter()
{
    engine::GameObject* object = GetOwnerDefaultTarget(interactable);
    if (!object)
    {
        engine::LogError("Failed to find interactable for OnInteractedWithObject", Owner());
        Finish();
        return;
    }
    targetInteractable = object->GetComponent<InteractiveObject>();
    InteractiveObject* target = targetInteractable.Get();
    if (!target)
    {
        engine::LogError(engine::Format("Failed to find InteractiveObject on {0}", object->GetName()),
                         Owner());
        Finish();
        return;
    }
    listening = target->OnInteractedWithObject.Subscribe(
        [this](InteractiveObject* used, StageTimeObjectController*)
        {
            // The signal passes along the object that was used, and anything but the watched one
            // is ignored.
            if (used == targetInteractable.Get())
                SendEvent(onDidInteract);
        });
}

void OnInteractedWithObject::OnExit()
{
    listening.Cancel();
}

void OnInteractiveObjectChanged::OnEnter()
{
    targetInteractable = FsmHelp::GetOwnerComponent<InteractiveObject>(interactable, *this);
    InteractiveObject* target = targetInteractable.Get();
    if (!target)
    {
        Finish();
        return;
    }
    // Here `everyFrame` means staying subscribed to state changes; nothing is polled. Subscribing
    // comes before the first check, so `OnExit` can cancel it if that check's event leaves the
    // state.
    if (everyFrame)
        listening = target->OnInteractiveStateChanged.Subscribe(
            [this](InteractiveObject*, StageTimeObjectController*) { Check(); });
    else
        Finish();
    Check();
}

void OnInteractiveObjectChanged::OnExit()
{
    listening.Cancel();
}

void OnInteractiveObjectChanged::Check()
{
    // Tested again because this also runs from the signal, long after the lookup on entry.
    if (InteractiveObject* target = targetInteractable.Get())
        SendEvent(target->isInteractive() ? onBecameInteractable : onExitedInteractable);
}

void OnLanternVisiblyGotLight::Reset()
{
    // The default is a specified object with none filled in, rather than the machine's own object.
    _lantern.ownerOption = engine::OwnerDefaultOption::SpecifyGameObject;
    _lantern.gameObject = engine::FsmGameObject();
}

void OnLanternVisiblyGotLight::OnEnter()
{
    lantern = FindLantern(_lantern, *this);
    Lantern* found = lantern.Get();
    if (!found)
    {
        Finish();
        return;
    }
    listening =
        found->OnLightVisiblyArrived.Subscribe([this](Lantern*) { SendEvent(onLanternVisiblyGotLight); });
}

void OnLanternVisiblyGotLight::OnExit()
{
    listening.Cancel();
    lantern = nullptr;
}

void AnimatorStateEvent::OnUpdate()
{
    // Looked up every frame and never stored, so an animator that is added or swapped later is
    // picked up. With no animator or an empty name neither event is sent, not even
    // `notEqualEvent`.
    auto* target = FsmHelp::GetOwnerComponent<engine::Animator>(animator, *this);
    if (!target || stateName.empty())
        return;
    const engine::AnimatorStateInfo state = target->GetCurrentAnimatorStateInfo(0);
    // The names are compared by hash, so `stateName` has to match the state's short name.
    const bool equal = state.shortNameHash == engine::Animator::StringToHash(stateName);
    SendEvent(equal ? equalEvent : notEqualEvent);
}

}  // namespace holms
