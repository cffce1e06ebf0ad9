#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Phase.h"
#include "engine/routine/Routine.h"

namespace engine
{
namespace internal
{
struct RoutineBookkeeping;
}

/// A component with an enabled flag and the engine's lifecycle calls, in this order for one component:
/// `Awake` (once, when it is created on an active object, or when its object first becomes active) →
/// `OnEnable` (each time it becomes enabled on an active object) → `Start` (once, in the start pass of
/// the frame after it was first enabled, before its first fixed step or Update) → `FixedUpdate` /
/// `Update` / `LateUpdate` → `OnDisable` (each time it stops being enabled-and-active) → `OnDestroy`
/// (once, when it is destroyed, only if it was awake).
///
/// On an inactive object nothing runs: `Awake` waits until the object first becomes active, and `Start`
/// until the behaviour is first enabled on an active object. Activating or deactivating an object, or one
/// of its parents, raises `OnEnable` / `OnDisable` on its behaviours.
///
/// The per-frame handlers are called only on behaviours whose class overrides them (detected when the
/// component is added, see `PhaseMaskOf`), in order of execution order number, then creation order.
/// The handlers are public so that the detection can see them; only the engine calls them. A class can
/// set its default execution order with `static constexpr int defaultExecutionOrder = N;`.
class Behaviour : public Component
{
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    bool GetEnabled() const { return enabled; }
    /// Raises `OnEnable` / `OnDisable` at once when the change takes effect (the object is active).
    void SetEnabled(bool value);
    /// True between the `OnEnable` and the `OnDisable` the engine delivers: enabled, on an object active
    /// in the hierarchy, awake and not being destroyed.
    bool IsActiveAndEnabled() const { return enableDelivered; }

    int GetExecutionOrder() const { return executionOrder; }
    /// Lower numbers run first in every phase; equal numbers run in creation order.
    void SetExecutionOrder(int order);
    PhaseMask GetPhaseMask() const { return phaseMask; }

    /// Starts a routine hosted by this behaviour; its first step runs inside this call. Fails with a
    /// logged error and an empty handle when this object is inactive or being destroyed.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one of this behaviour's routines (its frame is destroyed, never resumed).
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class internal::Lifecycle;
    friend struct internal::RoutineBookkeeping;

    PhaseMask phaseMask = 0;
    int executionOrder = 0;
    int routineCount = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool enableDelivered = false;
    bool registered = false;
    bool destroyCalled = false;
};

/// The phases a behaviour class takes part in: those whose handler it (or a base between it and
/// `Behaviour`) overrides. Non-behaviour components take part in none. Registration templates (such as
/// `AddComponent<T>` and component factories) record it.
template <class T>
constexpr PhaseMask PhaseMaskOf()
{
    if constexpr (!std::is_base_of_v<Behaviour, T>)
    {
        return 0;
    }
    else
    {
        PhaseMask mask = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>)
            mask |= static_cast<PhaseMask>(Phase::Update);
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
            mask |= static_cast<PhaseMask>(Phase::LateUpdate);
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            mask |= static_cast<PhaseMask>(Phase::FixedUpdate);
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause),
                                      decltype(&Behaviour::OnApplicationPause)>)
            mask |= static_cast<PhaseMask>(Phase::ApplicationPause);
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationFocus),
                                      decltype(&Behaviour::OnApplicationFocus)>)
            mask |= static_cast<PhaseMask>(Phase::ApplicationFocus);
        if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit),
                                      decltype(&Behaviour::OnApplicationQuit)>)
            mask |= static_cast<PhaseMask>(Phase::ApplicationQuit);
        return mask;
    }
}

/// The class's `defaultExecutionOrder` when it declares one, else 0.
template <class T>
constexpr int ExecutionOrderOf()
{
    if constexpr (requires { T::defaultExecutionOrder; })
        return static_cast<int>(T::defaultExecutionOrder);
    else
        return 0;
}

}  // namespace engine
