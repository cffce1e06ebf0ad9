/*
 * Runs a state machine as a component: it enters a state, steps its actions and moves on when an
 * event selects a transition. An event goes from SendEvent through TargetOf, which picks the
 * destination, to RequestTransition. That changes state at once, unless one of the machine's own
 * action loops is running (`busy` above zero); then the index waits in `pendingState` for that
 * loop to pick up. Events sent before Start wait in `pendingEvents`. Since an action may destroy
 * the object, the loops that enter, step and exit actions test IsAlive on a saved id after each
 * call.
 */
#include "engine/fsm/StateMachine.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <typeinfo>
#include <utility>

namespace engine
{
// Takes a const machine but returns a writable variable, because FsmValue holds the machine as
// const and still writes through the result in Set.
FsmVariable* FindFsmVariable(const StateMachine* machine, std::string_view name)
{
    return machine ? const_cast<StateMachine*>(machine)->FindVariable(name) : nullptr;
}

void StateMachine::Awake()
{
    BindActions();
    // OnAfterDeserialize has already logged the structural problems of a loaded machine, so here
    // only the actions' own checks are added for it.
    std::vector<std::string> problems = structureReported ? std::vector<std::string>() : CheckStructure();
    for (std::size_t s = 0; s < states.size(); ++s)
    {
        for (const auto& action : states[s].actions)
        {
            std::string problem = action ? action->ErrorCheck() : std::string();
            if (!problem.empty())
                problems.push_back("state '" + states[s].name + "': " + problem);
        }
    }
    for (const std::string& problem : problems)
        LogError("State machine '" + fsmName + "': " + problem, this);
}

void StateMachine::OnAfterDeserialize()
{
    structureReported = true;
    for (const std::string& problem : CheckStructure())
        LogError("State machine '" + fsmName + "': " + problem, this);
}

void StateMachine::Start()
{
    BindActions();
    // Has to be set before the first state is entered: with it unset, an event sent from an
    // OnEnter would be queued instead of choosing a transition.
    started = true;
    const ObjectId self = GetObjectId();
    // With no start state named, the first state is used. The result is -1 when there are no
    // states or the name is unknown; the machine then stays without an active state, and the
    // queued events find no target.
    int first = startState.empty() ? (states.empty() ? -1 : 0) : IndexOf(startState);
    if (first >= 0)
        RunTransitions(first);
    // What arrived before the start is handled now, in order, by whatever state the machine is in.
    while (Object::IsAlive(self) && !pendingEvents.empty())
    {
        std::string eventName = std::move(pendingEvents.front());
        pendingEvents.pop_front();
        SendEvent(eventName);
    }
}

template <class Wanted, class Step>
void StateMachine::StepActions(Wanted wanted, Step step)
{
    // A step requested from inside another action loop is ignored rather than nested.
    if (activeState < 0 || busy > 0)
        return;
    const ObjectId self = GetObjectId();
    ++busy;
    for (std::size_t i = 0; i < states[static_cast<std::size_t>(activeState)].actions.size(); ++i)
    {
        // The list is indexed afresh on each pass, and its size read again, because a step may add
        // actions and move the array.
        FsmStateAction* action = states[static_cast<std::size_t>(activeState)].actions[i].get();
        if (!action || action->finished || !wanted(*action))
            continue;
        step(*action);
        if (!Object::IsAlive(self))
            return;
        // A chosen transition ends the pass, so later actions are not stepped in a state about to
        // be left. `activeState` is negative here if OnDestroy ran during the step.
        if (pendingState >= 0 || activeState < 0)
            break;
    }
    // Checked while `busy` is still raised, so a transition on the finished event is only recorded
    // and then run below. If the last action finishes in this pass and the event leads to state 2,
    // `pendingState` becomes 2, `busy` drops back and RunTransitions(2) follows.
    if (pendingState < 0)
        CheckFinished();
    --busy;
    const int target = std::exchange(pendingState, -1);
    if (target >= 0)
        RunTransitions(target);
}

void StateMachine::Update()
{
    StepActions([](const FsmStateAction&) { return true; },
                [](FsmStateAction& action) { action.OnUpdate(); });
}

void StateMachine::LateUpdate()
{
    StepActions([](const FsmStateAction& action) { return action.UsesLateUpdate(); },
                [](FsmStateAction& action) { action.OnLateUpdate(); });
}

void StateMachine::FixedUpdate()
{
    StepActions([](const FsmStateAction& action) { return action.UsesFixedUpdate(); },
                [](FsmStateAction& action) { action.OnFixedUpdate(); });
}

void StateMachine::OnDestroy()
{
    // If the destruction came from an OnExit, this returns at once and the exit loop is not
    // started a second time.
    ExitActiveState();
    activeState = -1;
    pendingState = -1;
    pendingEvents.clear();
}

FsmState& StateMachine::AddState(std::string name)
{
    const int existing = IndexOf(name);
    if (existing >= 0)
    {
        LogError("State machine '" + fsmName + "' already has a state '" + name + "'", this);
        return states[static_cast<std::size_t>(existing)];
    }
    FsmState& state = states.emplace_back();
    state.name = std::move(name);
    return state;
}

bool StateMachine::AdoptAction(std::string_view stateName, std::unique_ptr<FsmStateAction> action)
{
    const int index = IndexOf(stateName);
    if (index < 0 || !action)
    {
        LogError("State machine '" + fsmName + "' has no state '" + std::string(stateName) + "'", this);
        return false;
    }
    // Bound before Reset, so that Reset can already reach the machine through Fsm() and Owner().
    action->machine = this;
    action->Reset();
    states[static_cast<std::size_t>(index)].actions.push_back(std::move(action));
    return true;
}

void StateMachine::AddTransition(std::string_view fromState, std::string eventName, std::string toState)
{
    const int index = IndexOf(fromState);
    if (index < 0)
    {
        LogError("State machine '" + fsmName + "' has no state '" + std::string(fromState) + "'", this);
        return;
    }
    states[static_cast<std::size_t>(index)].transitions.push_back({std::move(eventName), std::move(toState)});
}

void StateMachine::AddGlobalTransition(std::string eventName, std::string toState)
{
    globalTransitions.push_back({std::move(eventName), std::move(toState)});
}

FsmVariable& StateMachine::AddVariable(std::string name, FsmVariableType type)
{
    // On a duplicate name the existing variable comes back with its own kind, which may differ
    // from `type`.
    if (FsmVariable* existing = FindVariable(name))
    {
        LogError("State machine '" + fsmName + "' already has a variable '" + name + "'", this);
        return *existing;
    }
    FsmVariable& variable = variables.emplace_back();
    variable.name = std::move(name);
    variable.type = type;
    return variable;
}

void StateMachine::SendEvent(std::string_view eventName)
{
    // An inactive or disabled machine loses the event; it is not queued, even before the start.
    // During an exit, events are ignored because the next state is already settled.
    if (eventName.empty() || exiting || IsBeingDestroyed() || !IsActiveAndEnabled())
        return;
    if (!started)
    {
        // When the queue is full the newest event is dropped and the older ones keep their order.
        if (pendingEvents.size() >= kMaxPendingEvents)
        {
            LogWarning("State machine '" + fsmName + "' has not started; event '" + std::string(eventName) +
                           "' dropped",
                       this);
            return;
        }
        pendingEvents.emplace_back(eventName);
        return;
    }
    // While busy, the first event that selects a transition wins; the rest go to a state being left.
    if (pendingState >= 0)
        return;
    const int target = TargetOf(eventName);
    if (target >= 0)
        RequestTransition(target);
}

int StateMachine::TargetOf(std::string_view eventName) const
{
    const FsmState* active = GetActiveState();
    if (!active)
        return -1;
    // The active state's own transition takes precedence over a global one for the same event. If
    // its destination is unknown, the error is logged and the global transitions are not tried
    // instead. A transition may lead back to the active state, which is then exited and entered
    // again.
    const FsmTransition* transition = active->FindTransition(eventName);
    if (!transition)
    {
        for (const FsmTransition& global : globalTransitions)
        {
            if (global.eventName == eventName)
            {
                transition = &global;
                break;
            }
        }
    }
    if (!transition)
        return -1;
    const int target = IndexOf(transition->toState);
    if (target < 0)
    {
        LogError("State machine '" + fsmName + "': event '" + std::string(eventName) +
                     "' leads to unknown state '" + transition->toState + "'",
                 this);
    }
    return target;
}

// The receivers are fixed before the first delivery, so a machine created by one of the resulting
// transitions does not get this event.
void StateMachine::BroadcastEvent(std::string_view eventName)
{
    if (eventName.empty())
        return;
    // Collect handles first: a transition may create or destroy machines.
    std::vector<Ref<StateMachine>> machines;
    for (StateMachine* machine : FindComponentsInLoadedScenes<StateMachine>())
        machines.emplace_back(machine);
    for (const Ref<StateMachine>& machine : machines)
    {
        if (StateMachine* live = machine.Get())
            live->SendEvent(eventName);
    }
}

std::string StateMachine::GetActiveStateName() const
{
    const FsmState* active = GetActiveState();
    return active ? active->name : std::string();
}

bool StateMachine::GotoPreviousState()
{
    if (previousState < 0 || !started || exiting || pendingState >= 0 || !IsActiveAndEnabled())
        return false;
    // The transition records the state being left as the new previous one, so repeated calls swap
    // between two states: after going from 0 to 1, one call returns to 0 and the next goes to 1.
    RequestTransition(previousState);
    return true;
}

bool StateMachine::SetState(std::string_view stateName)
{
    const int index = IndexOf(stateName);
    if (index < 0)
    {
        LogError("State machine '" + fsmName + "' has no state '" + std::string(stateName) + "'", this);
        return false;
    }
    if (!started || exiting || pendingState >= 0 || !IsActiveAndEnabled())
        return false;
    // True means the request was accepted. When called from one of this machine's actions, the
    // change happens only after that action's call has returned.
    RequestTransition(index);
    return true;
}

const FsmState* StateMachine::FindState(std::string_view stateName) const
{
    return StateAt(IndexOf(stateName));
}

FsmVariable* StateMachine::FindVariable(std::string_view variableName)
{
    for (FsmVariable& variable : variables)
    {
        if (variable.name == variableName)
            return &variable;
    }
    return nullptr;
}

const FsmVariable* StateMachine::FindVariable(std::string_view variableName) const
{
    // The cast selects the non-const overload; without it this function would call itself without
    // end.
    return const_cast<StateMachine*>(this)->FindVariable(variableName);
}

GameObject* StateMachine::GetOwnerDefaultTarget(const FsmOwnerDefault& input) const
{
    if (input.ownerOption == OwnerDefaultOption::UseOwner)
        return GetGameObject();
    // The first Get reads the literal or the bound variable, the second turns the reference into a
    // pointer.
    return input.gameObject.Get(this).Get();
}

std::vector<std::string> StateMachine::CheckForErrors()
{
    std::vector<std::string> problems = CheckStructure();
    for (std::size_t s = 0; s < states.size(); ++s)
    {
        for (const auto& action : states[s].actions)
        {
            std::string problem = action ? action->ErrorCheck() : std::string();
            if (!problem.empty())
                problems.push_back("state '" + states[s].name + "': " + problem);
        }
    }
    return problems;
}

std::vector<std::string> StateMachine::CheckStructure() const
{
    std::vector<std::string> problems;
    if (!startState.empty() && IndexOf(startState) < 0)
        problems.push_back("the start state '" + startState + "' does not exist");
    auto checkTransitions = [&](const std::vector<FsmTransition>& transitions, const std::string& where)
    {
        for (const FsmTransition& transition : transitions)
        {
            if (IndexOf(transition.toState) < 0)
                problems.push_back(where + " event '" + transition.eventName + "' leads to unknown state '" +
                                   transition.toState + "'");
        }
    };
    checkTransitions(globalTransitions, "global");
    for (std::size_t s = 0; s < states.size(); ++s)
    {
        // Each pair is compared once, so three states sharing a name give three messages. IndexOf
        // stops at the first match, which leaves the later ones out of reach by name.
        for (std::size_t other = 0; other < s; ++other)
        {
            if (states[other].name == states[s].name)
                problems.push_back("two states are named '" + states[s].name + "'");
        }
        checkTransitions(states[s].transitions, "state '" + states[s].name + "':");
    }
    // A transition on any state counts, not just on the one whose action sends the event. The
    // finished event is exempt, since a state without a transition for it simply stays active.
    auto handled = [&](const std::string& eventName)
    {
        if (eventName == kFinishedEvent)
            return true;
        for (const FsmTransition& global : globalTransitions)
        {
            if (global.eventName == eventName)
                return true;
        }
        for (const FsmState& state : states)
        {
            if (state.FindTransition(eventName))
                return true;
        }
        return false;
    };
    for (const FsmState& state : states)
    {
        for (const auto& action : state.actions)
        {
            const FsmStateAction* held = action.get();
            const FsmActionTypeInfo* info = held ? FsmActionRegistry::FindByType(typeid(*held)) : nullptr;
            if (!info || !info->collectEvents)
                continue;
            for (const std::string& eventName : info->collectEvents(*action))
            {
                if (!handled(eventName))
                    problems.push_back("state '" + state.name + "': action " + info->name + " sends event '" +
                                       eventName + "', which no transition of the machine handles");
            }
        }
    }
    return problems;
}

float StateMachine::GetRealTime()
{
    return Time::GetRealtimeSinceStartup();
}

const FsmState* StateMachine::StateAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(states.size()))
        return nullptr;
    return &states[static_cast<std::size_t>(index)];
}

int StateMachine::IndexOf(std::string_view stateName) const
{
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].name == stateName)
            return static_cast<int>(i);
    }
    return -1;
}

// Actions read from content are created without a machine, so this runs at Awake, at Start and on
// every entry. Repeating it is harmless, as it only sets the same pointer again.
void StateMachine::BindActions()
{
    for (FsmState& state : states)
    {
        for (auto& action : state.actions)
        {
            if (action)
                action->machine = this;
        }
    }
}

void StateMachine::ExitActiveState()
{
    if (activeState < 0 || exiting)
        return;
    // While set, SendEvent, SetState and GotoPreviousState refuse, so an OnExit cannot redirect
    // the transition. `activeState` still names the state being left; the caller changes it.
    exiting = true;
    const ObjectId self = GetObjectId();
    for (std::size_t i = 0; i < states[static_cast<std::size_t>(activeState)].actions.size(); ++i)
    {
        FsmStateAction* action = states[static_cast<std::size_t>(activeState)].actions[i].get();
        if (action && action->entered)
        {
            // Cleared before the call, so the action is owed no second OnExit and IsEntered is
            // already false inside it.
            action->entered = false;
            action->OnExit();
            if (!Object::IsAlive(self))
                return;
        }
    }
    exiting = false;
}

void StateMachine::RequestTransition(int index)
{
    if (busy > 0)
    {
        // The first request wins; later ones made during the same loop are discarded.
        if (pendingState < 0)
            pendingState = index;
        return;
    }
    RunTransitions(index);
}

void StateMachine::RunTransitions(int index)
{
    // An action may destroy this machine's object at once; nothing of it is touched after that.
    const ObjectId self = GetObjectId();
    ++busy;
    // Chained transitions are run by this loop rather than by recursion: each entry may leave
    // another index in `pendingState`. With a limit of N, passes 0 to N-1 are made and the next
    // one is refused, which stops states that keep sending each other on within one frame.
    for (int made = 0; index >= 0; ++made)
    {
        if (made >= kMaxTransitionDepth)
        {
            LogError("State machine '" + fsmName + "': more than " + std::to_string(kMaxTransitionDepth) +
                         " transitions in a row without a frame between them; staying in state '" +
                         GetActiveStateName() + "'",
                     this);
            break;
        }
        if (activeState >= 0)
        {
            ExitActiveState();
            if (!Object::IsAlive(self))
                return;
            previousState = activeState;
        }
        EnterState(index);
        if (!Object::IsAlive(self))
            return;
        // Taken and cleared together, because a leftover index would make SendEvent ignore the
        // next state's events and end its entry after the first action.
        index = std::exchange(pendingState, -1);
    }
    pendingState = -1;
    --busy;
}

void StateMachine::EnterState(int index)
{
    BindActions();
    activeState = index;
    finishedSent = false;
    const ObjectId self = GetObjectId();
    // All flags are cleared before any OnEnter runs. If the first of three actions chooses a
    // transition, the other two still have `entered` false and get no OnExit.
    for (auto& action : states[static_cast<std::size_t>(index)].actions)
    {
        if (action)
        {
            action->finished = false;
            action->entered = false;
        }
    }
    for (std::size_t i = 0; i < states[static_cast<std::size_t>(index)].actions.size(); ++i)
    {
        FsmStateAction* action = states[static_cast<std::size_t>(index)].actions[i].get();
        if (!action)
            continue;
        // Set before OnEnter, so that IsEntered holds inside it and an action that leaves the
        // state from there still gets its OnExit.
        action->entered = true;
        action->OnEnter();
        // Gone, or an event sent from the entry chose a transition: the rest of this state is not
        // entered.
        if (!Object::IsAlive(self) || pendingState >= 0 || IsBeingDestroyed())
            return;
    }
    // The caller keeps `busy` raised, so the finished event only records its target. A state
    // without actions therefore passes straight on if it has a transition for that event.
    CheckFinished();
}

void StateMachine::CheckFinished()
{
    if (finishedSent || activeState < 0)
        return;
    for (const auto& action : states[static_cast<std::size_t>(activeState)].actions)
    {
        // Empty slots do not hold the state back.
        if (action && !action->finished)
            return;
    }
    // Set before sending, because outside a loop SendEvent may enter the next state at once, and
    // EnterState clears this flag for the new visit. Setting it afterwards would suppress that
    // state's own finished event.
    finishedSent = true;
    SendEvent(kFinishedEvent);
}

void StateMachine::OnActionFinished()
{
    // Inside the machine's own loop the check comes when the loop returns.
    if (busy > 0 || exiting || !started || IsBeingDestroyed() || !IsActiveAndEnabled())
        return;
    CheckFinished();
}

void StateMachine::ReportMissingVariable(std::string_view variableName) const
{
    LogWarning("State machine '" + fsmName + "' has no variable '" + std::string(variableName) + "'", this);
}

}  // namespace engine
