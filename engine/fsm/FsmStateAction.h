#pragma once

#include <string>
#include <string_view>

namespace engine
{
class GameObject;
class StateMachine;
struct FsmOwnerDefault;
struct FsmEvent;

/// An action placed in a state of a state machine. The machine calls, in this order for one visit of
/// the state: `OnEnter` when the state is entered, `OnUpdate` once a frame while the state is active
/// and the action is not finished, `OnExit` when the state is left (finished or not), if it was entered in
/// that visit. An action that calls `Finish` during `OnEnter` is never stepped in that visit.
///
/// `Reset` sets the action's defaults the way the editor does when an action is added: it runs when an
/// action is made for a state (in code or from a content file), before any stored input is read.
/// `ErrorCheck` returns a text describing a set-up problem, or empty text.
///
/// The machine owns its actions; `Fsm()` and `Owner()` are valid for the action's whole life once it is
/// in a state of a machine.
class FsmStateAction
{
public:
    virtual ~FsmStateAction() = default;

    virtual void Reset() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    /// Called after every frame's per-frame handlers, while the state is active and the action is not
    /// finished, when `UsesLateUpdate` says so.
    virtual void OnLateUpdate() {}
    /// Called on every fixed step while the state is active and the action is not finished, when
    /// `UsesFixedUpdate` says so.
    virtual void OnFixedUpdate() {}
    virtual bool UsesLateUpdate() const { return false; }
    virtual bool UsesFixedUpdate() const { return false; }
    virtual void OnExit() {}
    virtual std::string ErrorCheck() { return {}; }

    /// Marks the action finished for this visit of its state: it is stepped no more. When every
    /// action of the state has finished, the machine sends itself "FINISHED": when the machine's
    /// current action loop returns, or at once when this is called from outside it (a callback).
    void Finish();
    bool IsFinished() const { return finished; }
    /// Between its `OnEnter` and its `OnExit`: false once an event it sent has chosen a transition
    /// (made when this step returns), so an action that sends several events in one step can stop
    /// after the one that was handled.
    bool IsEntered() const;

    StateMachine* Fsm() const { return machine; }
    /// The scene object of the owning machine.
    GameObject* Owner() const;
    /// Sends an event to the owning machine; an empty name does nothing.
    void SendEvent(std::string_view eventName) const;
    void SendEvent(const FsmEvent& event) const;
    /// The owning machine's object, or the chosen one (null when the chosen one is none).
    GameObject* GetOwnerDefaultTarget(const FsmOwnerDefault& input) const;

private:
    friend class StateMachine;

    StateMachine* machine = nullptr;
    bool finished = false;
    /// Entered in the current visit of its state, so it is owed an `OnExit`.
    bool entered = false;
};

}  // namespace engine
