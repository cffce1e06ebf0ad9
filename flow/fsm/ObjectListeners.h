#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"

// State-machine listeners of activation signals, the beacon, igniters, interactive objects, the
// lantern and its holders, light-phobic vines and animator states.

namespace holms
{
class EndBeacon;
class IActivated;
class InteractiveIgnitable;
class InteractiveObject;
class Lantern;
class LanternHolder;
class LightPhobicVisualControl;

/// Sends the activation state on entry and on each change. Never finishes once found.
class OnActivatedObject : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("targetObject", targetObject);
        v("onActivated", onActivated);
        v("onDeactivated", onDeactivated);
    }

    engine::FsmOwnerDefault targetObject;
    engine::FsmEvent onActivated;
    engine::FsmEvent onDeactivated;

private:
    IActivated* activator = nullptr;
    engine::Subscription activated;
    engine::Subscription deactivated;
};

/// A yes-or-no check of a found target, on entry and every frame while `everyFrame`; finishes after
/// entry unless `everyFrame`, and at once when nothing is found.
class EveryFrameCheck : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    bool everyFrame = true;

protected:
    /// False when the target is missing. Looks it up afresh while `lookUp` is set (on entry), else
    /// keeps what it found then.
    virtual bool Find() = 0;
    virtual void Check() = 0;

    bool lookUp = false;
};

/// `onSolved` while the beacon is lit, else `onNotSolved`.
class OnBeaconChanged : public EveryFrameCheck
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("_beacon", _beacon);
        v("everyFrame", everyFrame);
        v("onSolved", onSolved);
        v("onNotSolved", onNotSolved);
    }

    engine::FsmObject _beacon;
    engine::FsmEvent onSolved;
    engine::FsmEvent onNotSolved;

protected:
    bool Find() override;
    void Check() override;

    engine::Ref<EndBeacon> beacon;
};

/// `onHasFire` while the ignitable is lit, else `onNoFire`.
class OnIgniterChanged : public EveryFrameCheck
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("_igniter", _igniter);
        v("everyFrame", everyFrame);
        v("onHasFire", onHasFire);
        v("onNoFire", onNoFire);
    }

    engine::FsmOwnerDefault _igniter;
    engine::FsmEvent onHasFire;
    engine::FsmEvent onNoFire;

protected:
    bool Find() override;
    void Check() override;

    engine::Ref<InteractiveIgnitable> igniter;
};

/// `hasLight` and `onHasFire` / `onLostFire` from the object's lantern, or the level's.
class OnLanternChanged : public EveryFrameCheck
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("_lantern", _lantern);
        v("everyFrame", everyFrame);
        v("hasLight", hasLight);
        v("onHasFire", onHasFire);
        v("onLostFire", onLostFire);
    }

    engine::FsmOwnerDefault _lantern;
    engine::FsmBool hasLight;
    engine::FsmEvent onHasFire;
    engine::FsmEvent onLostFire;

protected:
    bool Find() override;
    void Check() override;

    engine::Ref<Lantern> lantern;
};

/// `onNoLantern`, `onHasLitLantern` or `onHasUnlitLantern` from a lantern holder.
class OnLanternHolderChanged : public EveryFrameCheck
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("_lanternHolder", _lanternHolder);
        v("everyFrame", everyFrame);
        v("onNoLantern", onNoLantern);
        v("onHasUnlitLantern", onHasUnlitLantern);
        v("onHasLitLantern", onHasLitLantern);
    }

    engine::FsmOwnerDefault _lanternHolder;
    engine::FsmEvent onNoLantern;
    engine::FsmEvent onHasUnlitLantern;
    engine::FsmEvent onHasLitLantern;

protected:
    bool Find() override;
    void Check() override;

    engine::Ref<LanternHolder> lanternHolder;
};

/// `onActivated` while the vines are active, else `onDeactivated`.
class OnLightPhobicChanged : public EveryFrameCheck
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("lightPhobic", lightPhobic);
        v("onActivated", onActivated);
        v("onDeactivated", onDeactivated);
        v("everyFrame", everyFrame);
    }

    engine::FsmOwnerDefault lightPhobic;
    engine::FsmEvent onActivated;
    engine::FsmEvent onDeactivated;

protected:
    bool Find() override;
    void Check() override;

    engine::Ref<LightPhobicVisualControl> lightPhobicVines;
};

/// Sends `onDidInteract` on each successful use of the object. Never finishes once found.
class OnInteractedWithObject : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("onDidInteract", onDidInteract);
    }

    engine::FsmOwnerDefault interactable;
    engine::FsmEvent onDidInteract;

private:
    engine::Ref<InteractiveObject> targetInteractable;
    engine::Subscription listening;
};

/// `onBecameInteractable` / `onExitedInteractable` on entry and, with `everyFrame`, on each change of
/// the object's interactive state. Finishes after entry unless `everyFrame`.
class OnInteractiveObjectChanged : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("interactable", interactable);
        v("onBecameInteractable", onBecameInteractable);
        v("onExitedInteractable", onExitedInteractable);
        v("everyFrame", everyFrame);
    }

    engine::FsmOwnerDefault interactable;
    engine::FsmEvent onBecameInteractable;
    engine::FsmEvent onExitedInteractable;
    bool everyFrame = true;

private:
    void Check();

    engine::Ref<InteractiveObject> targetInteractable;
    engine::Subscription listening;
};

/// Sends `onLanternVisiblyGotLight` each time light visibly arrives in the lantern. Never finishes
/// once found.
class OnLanternVisiblyGotLight : public engine::FsmStateAction
{
public:
    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("_lantern", _lantern);
        v("onLanternVisiblyGotLight", onLanternVisiblyGotLight);
    }

    engine::FsmOwnerDefault _lantern;
    engine::FsmEvent onLanternVisiblyGotLight;

private:
    engine::Ref<Lantern> lantern;
    engine::Subscription listening;
};

/// Every frame: `equalEvent` when the animator's layer-0 state has the name, else `notEqualEvent`.
/// Never finishes.
class AnimatorStateEvent : public engine::FsmStateAction
{
public:
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("stateName", stateName);
        v("equalEvent", equalEvent);
        v("notEqualEvent", notEqualEvent);
    }

    engine::FsmOwnerDefault animator;
    std::string stateName;
    engine::FsmEvent equalEvent;
    engine::FsmEvent notEqualEvent;
};

}  // namespace holms
