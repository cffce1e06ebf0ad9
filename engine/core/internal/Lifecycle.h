#pragma once

// The lifecycle rules in one place: when awake, enable, start, disable and destroy are delivered, and
// how behaviours join and leave the phase lists. Internal to engine/core.

#include <exception>
#include <vector>

namespace engine
{
class Behaviour;
class Component;
class GameObject;

namespace internal
{
class PhaseList;

class Lifecycle
{
public:
    /// A component was just attached to its object.
    static void Attached(Component* component);
    /// Delivers whatever one behaviour is owed (awake, enable or disable) for its current state.
    static void Refresh(Behaviour* behaviour);
    /// The same for every object of a subtree, parents first; stops the routines of behaviours whose
    /// object is inactive.
    static void RefreshSubtree(GameObject* root);
    /// Wakes dormant objects: every component of the set is created already, so awake and enable run
    /// over all of them (by execution order, then hierarchy order), and they start next frame.
    static void Wake(const std::vector<GameObject*>& roots);

    /// The start pass of the frame.
    static void RunStartPass();

    /// Disable, then destroy handlers for a whole subtree, then frees it.
    static void DestroyObject(GameObject* object);
    /// Disable and destroy handlers for one component, then removes and frees it.
    static void DestroyComponent(Component* component);

    /// Moves a registered behaviour to its new place after its execution order changed.
    static void Reorder(Behaviour* behaviour, int order);

    static bool CanAwake(const Behaviour* behaviour);
    static bool ShouldBeEnabled(const Behaviour* behaviour);

private:
    static void Register(Behaviour* behaviour);
    static void Unregister(Behaviour* behaviour);
    static void DeliverDisable(Behaviour* behaviour);
    static void MarkDestroying(GameObject* object);
    static void DisableSubtree(GameObject* object);
    static void DestroyHandlersSubtree(GameObject* object);
};

/// Logs an exception that escaped an engine call into game code.
void ReportHandlerException(const Component* context, const char* handlerName, std::exception_ptr error);

/// Calls into game code from the frame: an exception is logged with the component as context and
/// goes no further, so one failing handler never stops the frame.
template <class F>
void CallHandler(const Component* context, const char* handlerName, F&& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        ReportHandlerException(context, handlerName, std::current_exception());
    }
}

}  // namespace internal
}  // namespace engine
