/*
 * Drives behaviours through Awake, OnEnable, Start, OnDisable and OnDestroy, and keeps them in the
 * phase lists while they are enabled and started. Refresh compares the state a behaviour should be
 * in with what it has been told, and delivers the difference; waking, attaching and subtree
 * changes all go through it. A first enable queues the behaviour for RunStartPass, which calls
 * Start and then registers it. Destruction marks, disables, notifies and frees, in that order.
 * Handlers can destroy objects, so ids are kept across calls and checked before pointers are used
 * again.
 */
#include "engine/core/internal/Lifecycle.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/EngineState.h"
#include "engine/core/internal/Guard.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine::internal
{
namespace
{
// Register and Unregister both pick their lists here, so a behaviour leaves exactly the lists it
// joined as long as its phaseMask is the same at both calls.
template <class F>
void ForEachPhaseList(PhaseMask mask, F&& f)
{
    EngineState& state = State();
    if (HasPhase(mask, Phase::FixedUpdate))
        f(state.fixedUpdate);
    if (HasPhase(mask, Phase::Update))
        f(state.update);
    if (HasPhase(mask, Phase::LateUpdate))
        f(state.lateUpdate);
    if (HasPhase(mask, Phase::ApplicationPause))
        f(state.applicationPause);
    if (HasPhase(mask, Phase::ApplicationFocus))
        f(state.applicationFocus);
    if (HasPhase(mask, Phase::ApplicationQuit))
        f(state.applicationQuit);
}

template <class F>
void ForEachBehaviour(GameObject* object, F&& f)
{
    // By index: a handler may add components to the object while we walk.
    for (int i = 0; i < object->GetComponentCount(); ++i)
    {
        if (auto* behaviour = dynamic_cast<Behaviour*>(object->GetComponentAt(i)))
            f(behaviour);
    }
}

// Collects parents before their children, and stops at an object that is not dormant without
// looking beneath it. Wake relies on this order for behaviours of equal execution order.
void CollectDormant(GameObject* object, std::vector<GameObject*>& out)
{
    if (!object->IsDormant())
        return;
    out.push_back(object);
    Transform* transform = object->GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        CollectDormant(transform->GetChild(i)->GetGameObject(), out);
}
}  // namespace

void ReportHandlerException(const Component* context, const char* handlerName, std::exception_ptr error)
{
    const std::string what = DescribeException(std::move(error));
    // Without a context the message carries an empty name.
    const std::string name = context ? context->GetName() : std::string();
    LogError(fmt::format("{} of '{}' threw: {}", handlerName, name, what), context);
}

// The behaviour's own enabled flag is not asked: a disabled behaviour on an active object still
// gets Awake, just no OnEnable.
bool Lifecycle::CanAwake(const Behaviour* behaviour)
{
    const GameObject* object = behaviour->gameObject;
    return !behaviour->awoken && !behaviour->destroying && object && !object->dormant &&
           !object->destroying && object->GetActiveInHierarchy();
}

bool Lifecycle::ShouldBeEnabled(const Behaviour* behaviour)
{
    const GameObject* object = behaviour->gameObject;
    return behaviour->enabled && behaviour->awoken && !behaviour->destroying && object && !object->dormant &&
           !object->destroying && object->GetActiveInHierarchy();
}

void Lifecycle::Attached(Component* component)
{
    // Taken before Refresh, because the index breaks ties in the start pass and the phase lists.
    component->creationIndex = State().nextCreationIndex++;
    if (component->gameObject->destroying)
    {
        // A component added to an object under destruction is marked too, so it gets no Awake and
        // therefore no OnDestroy.
        component->destroying = true;
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
        Refresh(behaviour);
}

void Lifecycle::Refresh(Behaviour* behaviour)
{
    const ObjectId id = behaviour->GetObjectId();
    if (!behaviour->awoken)
    {
        if (!CanAwake(behaviour))
            return;
        // Set before the call, so that a Refresh made from inside Awake does not run Awake a
        // second time.
        behaviour->awoken = true;
        CallHandler(behaviour, "Awake", [behaviour] { behaviour->Awake(); });
        if (!Object::IsAlive(id))
            return;
    }
    // Worked out after Awake, which may itself have changed the enabled flag or the object's
    // activity.
    const bool should = ShouldBeEnabled(behaviour);
    if (should && !behaviour->enableDelivered)
    {
        // Set before the handler runs: if OnEnable disables the behaviour, the nested Refresh sees
        // the flag and delivers the matching OnDisable.
        behaviour->enableDelivered = true;
        CallHandler(behaviour, "OnEnable", [behaviour] { behaviour->OnEnable(); });
        // OnEnable may have destroyed or disabled it again.
        if (!Object::IsAlive(id) || !behaviour->enableDelivered)
            return;
        // Start runs once, so a behaviour enabled again after it goes straight back to the phase
        // lists.
        if (behaviour->started)
        {
            Register(behaviour);
        }
        else if (!behaviour->startQueued)
        {
            // Keeps one queue entry per behaviour: enabled, disabled and enabled again before the
            // start pass, it is still queued once.
            behaviour->startQueued = true;
            State().startQueue.push_back(id);
        }
    }
    else if (!should && behaviour->enableDelivered)
    {
        DeliverDisable(behaviour);
    }
}

void Lifecycle::RefreshSubtree(GameObject* root)
{
    if (root->dormant)
        return;
    const ObjectId id = root->GetObjectId();
    const bool active = root->GetActiveInHierarchy();
    ForEachBehaviour(root,
                     [&](Behaviour* behaviour)
                     {
                         if (Object::IsAlive(id))
                             Refresh(behaviour);
                     });
    if (!Object::IsAlive(id))
        return;
    if (!active)
    {
        // Refresh leaves routines running when it disables a behaviour, so an inactive object
        // stops them here, including those of behaviours that were already disabled.
        ForEachBehaviour(root,
                         [](Behaviour* behaviour)
                         {
                             if (behaviour->routineCount > 0)
                                 RoutineScheduler::StopAll(behaviour);
                         });
    }
    for (size_t i = 0; i < root->children.size() && Object::IsAlive(id); ++i)
        RefreshSubtree(root->children[i].get());
}

void Lifecycle::Wake(const std::vector<GameObject*>& roots)
{
    std::vector<GameObject*> objects;
    for (GameObject* root : roots)
        CollectDormant(root, objects);
    // Every object of the set stops being dormant before any handler runs, so a handler that looks up
    // another object of the same load finds it awake-able.
    struct Item
    {
        ObjectId id;
        int order = 0;
    };
    std::vector<Item> items;
    for (GameObject* object : objects)
    {
        object->dormant = false;
        ForEachBehaviour(object,
                         [&](Behaviour* b) {
                             items.push_back({b->GetObjectId(), b->executionOrder});
                         });
    }
    // Stable, so equal orders stay as collected: orders 0, -5, 0 run as -5, then the first 0, then
    // the second.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
    for (const Item& item : items)
    {
        // An earlier handler may have destroyed this one, in which case the id resolves to null.
        // Each behaviour gets its Awake and OnEnable before the next one is reached.
        if (auto* behaviour = static_cast<Behaviour*>(Object::Resolve(item.id)))
            Refresh(behaviour);
    }
}

void Lifecycle::RunStartPass()
{
    EngineState& state = State();
    if (state.startQueue.empty())
        return;
    struct Item
    {
        ObjectId id;
        int order = 0;
        uint64_t creation = 0;
    };
    std::vector<Item> items;
    items.reserve(state.startQueue.size());
    for (ObjectId id : state.startQueue)
    {
        if (auto* behaviour = static_cast<Behaviour*>(Object::Resolve(id)))
            items.push_back({id, behaviour->executionOrder, behaviour->creationIndex});
    }
    // Behaviours enabled by a Start handler start next frame.
    state.startQueue.clear();
    // Lower order first, then older first: (order 0, creation 7), (-10, 9), (0, 3) start as
    // creation 9, 3, 7.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b)
              { return a.order != b.order ? a.order < b.order : a.creation < b.creation; });
    for (const Item& item : items)
    {
        auto* behaviour = static_cast<Behaviour*>(Object::Resolve(item.id));
        if (!behaviour)
            continue;
        // Stays set until the behaviour's turn, so one that an earlier Start disables and enables
        // again is not queued twice and still starts in this pass.
        behaviour->startQueued = false;
        // One that was disabled in the meantime is queued again when it is next enabled.
        if (behaviour->started || !behaviour->enableDelivered)
            continue;
        behaviour->started = true;
        CallHandler(behaviour, "Start", [behaviour] { behaviour->Start(); });
        // If Start disabled and re-enabled the behaviour, Refresh has already registered it, and
        // Register ignores the second call.
        if (Object::IsAlive(item.id) && behaviour->enableDelivered)
            Register(behaviour);
    }
}

void Lifecycle::Register(Behaviour* behaviour)
{
    if (behaviour->registered)
        return;
    behaviour->registered = true;
    ForEachPhaseList(behaviour->phaseMask, [behaviour](PhaseList& list)
                     { list.Add(behaviour, behaviour->executionOrder, behaviour->creationIndex); });
}

void Lifecycle::Unregister(Behaviour* behaviour)
{
    if (!behaviour->registered)
        return;
    behaviour->registered = false;
    ForEachPhaseList(behaviour->phaseMask, [behaviour](PhaseList& list)
                     { list.Remove(behaviour, behaviour->executionOrder, behaviour->creationIndex); });
}

void Lifecycle::Reorder(Behaviour* behaviour, int order)
{
    const bool wasRegistered = behaviour->registered;
    // Must come before the new order is stored, since Remove is given the order the behaviour was
    // added with.
    Unregister(behaviour);
    behaviour->executionOrder = order;
    if (wasRegistered)
        Register(behaviour);
}

void Lifecycle::DeliverDisable(Behaviour* behaviour)
{
    // The flag is cleared and the phase lists are left before the handler runs, so a Refresh from
    // inside OnDisable does not deliver it again.
    behaviour->enableDelivered = false;
    Unregister(behaviour);
    CallHandler(behaviour, "OnDisable", [behaviour] { behaviour->OnDisable(); });
}

// Once marked, nothing in the subtree can be awoken or enabled by Refresh, and a handler's attempt
// to destroy a marked object or component again returns at once.
void Lifecycle::MarkDestroying(GameObject* object)
{
    object->destroying = true;
    for (auto& component : object->components)
        component->destroying = true;
    for (auto& child : object->children)
        MarkDestroying(child.get());
}

void Lifecycle::DisableSubtree(GameObject* object)
{
    ForEachBehaviour(object,
                     [](Behaviour* behaviour)
                     {
                         if (behaviour->routineCount > 0)
                             RoutineScheduler::StopAll(behaviour);
                         if (behaviour->enableDelivered)
                             DeliverDisable(behaviour);
                     });
    for (size_t i = 0; i < object->children.size(); ++i)
        DisableSubtree(object->children[i].get());
}

void Lifecycle::DestroyHandlersSubtree(GameObject* object)
{
    ForEachBehaviour(object,
                     [](Behaviour* behaviour)
                     {
                         // OnDestroy pairs with Awake: a behaviour that never woke gets none, and
                         // destroyCalled keeps it to one call.
                         if (!behaviour->awoken || behaviour->destroyCalled)
                             return;
                         behaviour->destroyCalled = true;
                         CallHandler(behaviour, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
                     });
    for (size_t i = 0; i < object->children.size(); ++i)
        DestroyHandlersSubtree(object->children[i].get());
}

void Lifecycle::DestroyObject(GameObject* object)
{
    if (object->destroying)
        return;
    // Everything beneath is disabled before anything is told it is destroyed, and nothing is freed
    // until every handler has run.
    MarkDestroying(object);
    DisableSubtree(object);
    DestroyHandlersSubtree(object);
    std::unique_ptr<GameObject> owned = object->Detach();
    owned.reset();
}

void Lifecycle::DestroyComponent(Component* component)
{
    if (component->destroying)
        return;
    // Set before any handler, so an OnDestroy that destroys its own component does not start over.
    component->destroying = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
    {
        if (behaviour->routineCount > 0)
            RoutineScheduler::StopAll(behaviour);
        if (behaviour->enableDelivered)
            DeliverDisable(behaviour);
        if (behaviour->awoken && !behaviour->destroyCalled)
        {
            behaviour->destroyCalled = true;
            CallHandler(behaviour, "OnDestroy", [behaviour] { behaviour->OnDestroy(); });
        }
    }
    GameObject* object = component->gameObject;
    auto& list = object->components;
    auto it =
        std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
    if (it == list.end())
        return;
    // Move it out before freeing, so the object's list never holds a half-destroyed component.
    std::unique_ptr<Component> owned = std::move(*it);
    list.erase(it);
    owned.reset();
}

}  // namespace engine::internal
