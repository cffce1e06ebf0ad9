#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/FsmValue.h"
#include "engine/fsm/FsmVariable.h"

namespace engine
{
/// A scene state machine: named states, each running a list of actions, moved between by named events;
/// typed variables by name; the state it was in before.
///
/// Running:
/// - It enters `startState` in its `Start`. While it is disabled (or its object inactive) its actions
///   are not stepped and it ignores events; enabled again, it carries on in the state it was in.
/// - Each frame (`Update`) it steps the unfinished actions of the active state in order. When every
///   action of the state has finished (a state without actions at once on entry), the machine sends
///   itself `kFinishedEvent`, once for that visit.
/// - When it is destroyed, the active state's actions get their `OnExit`.
///
/// Order of events. A machine is "busy" while it runs its own action loop (entering a state, or one
/// frame's, late or fixed step) or is moving between states:
/// - An event that reaches a busy machine (sent by one of its actions, or by anything those actions
///   set off: a broadcast, another machine, a game event one of its listeners hears) is looked up in
///   the active state at once, but the transition it selects is only made when the running action
///   has returned: the action loop stops there (the state's later actions are not entered or stepped
///   in that pass), the entered actions get `OnExit`, the target state is entered. So an action that
///   sends and then finishes, or finishes and then sends, runs to its end before its state is left.
///   The first event that selects a transition wins; what is sent after it in the same pass is
///   addressed to a state being left and is dropped.
/// - `kFinishedEvent` is checked when the action loop has returned without a transition: sent then,
///   once per visit, when every action of the state has finished.
/// - A machine that is not busy handles an event at once, inside `SendEvent`: events from code, from
///   another machine's actions, from game systems during their own frame, from delayed work (a
///   routine or a task run later). An action finished that way (outside the loop, by a callback)
///   makes the machine send `kFinishedEvent` at once when it was the last unfinished one; so a
///   callback that both sends an event and finishes sends first, or FINISHED would win.
/// - `BroadcastEvent` sends to every machine of every loaded scene in scene order; each handles it
///   at once, except a busy one (the sender's own), which makes its transition when its loop returns,
///   after the broadcast has reached every machine.
/// - `SetState` and `GotoPreviousState` follow the same rule as an event.
/// - Events the active state does not handle, empty names and events sent while a state is being
///   left (during `OnExit`) are ignored. Actions of the old state that were not entered in that visit
///   get no `OnExit`.
/// - Events that reach an enabled machine before it has started are kept, in order, and handled just
///   after it has entered its start state, so a broadcast in the frame a scene loads is not lost.
/// - A chain of transitions made without a frame between them (state entries that send events at
///   once) stops, with a logged error, after `kMaxTransitionDepth`, so a loop of states in content
///   cannot hang the game.
class StateMachine : public Behaviour
{
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Steps the active state's unfinished actions that ask for a late or a fixed step.
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    /// A machine read from content reports its set-up problems at once (so `holms check-content`
    /// names them): see `CheckStructure`.
    void OnAfterDeserialize();

    // Building in code. References to states are valid until the next `AddState`.

    /// A new state; a name already taken is logged as an error and the existing state is returned.
    FsmState& AddState(std::string name);
    /// Makes an action of type T (its `Reset` runs) at the end of the named state's list; null, with a
    /// logged error, when there is no such state.
    template <class T, class... A>
    T* AddAction(std::string_view stateName, A&&... args)
    {
        auto action = std::make_unique<T>(std::forward<A>(args)...);
        T* typed = action.get();
        return AdoptAction(stateName, std::move(action)) ? typed : nullptr;
    }
    bool AdoptAction(std::string_view stateName, std::unique_ptr<FsmStateAction> action);
    void AddTransition(std::string_view fromState, std::string eventName, std::string toState);
    /// A transition taken on `eventName` from any state that does not handle it itself.
    void AddGlobalTransition(std::string eventName, std::string toState);
    FsmVariable& AddVariable(std::string name, FsmVariableType type);

    // Events and states.

    void SendEvent(std::string_view eventName);
    /// Sends the event to every state machine in every loaded scene (inactive ones ignore it).
    static void BroadcastEvent(std::string_view eventName);

    /// Null before the machine has started.
    const FsmState* GetActiveState() const { return StateAt(activeState); }
    std::string GetActiveStateName() const;
    /// The state active before the current one, or null.
    const FsmState* GetPreviousActiveState() const { return StateAt(previousState); }
    /// Goes back to the previous active state (as a transition would); false when there is none.
    bool GotoPreviousState();
    /// Goes to the named state as a transition would; false, logged, when there is no such state.
    bool SetState(std::string_view stateName);
    const FsmState* FindState(std::string_view stateName) const;
    const std::vector<FsmState>& GetStates() const { return states; }
    bool HasStarted() const { return started; }
    /// A transition chosen while the machine is busy, not yet made (see the order of events above).
    bool HasPendingTransition() const { return pendingState >= 0; }

    // Variables.

    /// Null when there is no variable of that name.
    FsmVariable* FindVariable(std::string_view variableName);
    const FsmVariable* FindVariable(std::string_view variableName) const;
    /// The variable's value as a T; T's default, with a logged warning, when it is missing or of
    /// another kind.
    template <class T>
    T GetVariable(std::string_view variableName) const
    {
        if (const FsmVariable* variable = FindVariable(variableName))
            return variable->Get<T>();
        ReportMissingVariable(variableName);
        return T{};
    }
    /// False, with a logged warning, when it is missing or of another kind.
    template <class T>
    bool SetVariable(std::string_view variableName, const T& value)
    {
        FsmVariable* variable = FindVariable(variableName);
        if (!variable)
        {
            ReportMissingVariable(variableName);
            return false;
        }
        if (!variable->Holds<T>())
        {
            variable->Set(value);  // reports the mismatch
            return false;
        }
        variable->Set(value);
        return true;
    }

    /// The machine's own object, or the chosen object of an owner-or-object input.
    GameObject* GetOwnerDefaultTarget(const FsmOwnerDefault& input) const;

    /// Set-up problems: `CheckStructure`'s and each action's own `ErrorCheck`. Logged once when the
    /// machine wakes (the structural ones only when they were not already logged on reading).
    std::vector<std::string> CheckForErrors();
    /// Problems of the graph itself: a missing start state, two states of one name, transitions to
    /// unknown states, and action event inputs that name an event no transition of the machine handles
    /// (sending them could never move it).
    std::vector<std::string> CheckStructure() const;

    /// Seconds of real time since start-up: the package's own clock, unaffected by time scale.
    static float GetRealTime();

    template <class V>
    void Fields(V& v)
    {
        v("fsmName", fsmName);
        v("startState", startState);
        v("variables", variables);
        v("globalTransitions", globalTransitions);
        v("states", states);
    }

    static constexpr const char* kFinishedEvent = "FINISHED";
    static constexpr int kMaxTransitionDepth = 32;
    /// Events kept for a machine that has not started; more are dropped with a logged warning.
    static constexpr std::size_t kMaxPendingEvents = 64;

    /// A name for the log and the editor.
    std::string fsmName = "FSM";
    std::string startState;
    std::vector<FsmVariable> variables;
    std::vector<FsmTransition> globalTransitions;
    std::vector<FsmState> states;

private:
    friend class FsmStateAction;

    const FsmState* StateAt(int index) const;
    int IndexOf(std::string_view stateName) const;
    void BindActions();
    /// The state an event leads to from the active state (or a global transition), or -1.
    int TargetOf(std::string_view eventName) const;
    /// Makes the transition now, or, while the machine is busy, keeps it for when its loop returns.
    void RequestTransition(int index);
    /// Moves to `index`, then on through the transitions the entries choose, up to the chain limit.
    void RunTransitions(int index);
    void EnterState(int index);
    void ExitActiveState();
    /// Sends `kFinishedEvent` when every action of the active state is done and it was not sent yet
    /// in this visit.
    void CheckFinished();
    /// An action of the active state finished; outside the machine's own loop this may finish the
    /// state at once.
    void OnActionFinished();
    /// Steps the unfinished actions of the active state for which `wanted` holds with `step`.
    template <class Wanted, class Step>
    void StepActions(Wanted wanted, Step step);
    void ReportMissingVariable(std::string_view variableName) const;

    int activeState = -1;
    int previousState = -1;
    /// Set while a transition chosen during the machine's own work waits for that work to return.
    int pendingState = -1;
    /// Nesting of the machine's own work (action loops, transitions): non-zero means busy.
    int busy = 0;
    bool finishedSent = false;
    bool started = false;
    bool exiting = false;
    bool structureReported = false;
    std::deque<std::string> pendingEvents;
};

}  // namespace engine
