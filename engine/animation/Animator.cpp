/*
 * Runs layered state machines as clocks and events, computing no poses. Binding copies the
 * controller's parameter defaults and creates one runtime entry per layer; before that, parameters
 * cannot be read or set. Frame, physics and explicit stepping meet in Step, which takes the layers
 * in turn: it advances times, completes a due cross-fade, sends the events passed and then tries
 * one transition. Transitions test the parameters the setters write and use up the triggers they
 * tested. Event handlers can call back into the same animator, so Step checks its binding and
 * controller again after sending.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine
{
namespace
{
const char* TypeName(AnimatorParameterType type)
{
    switch (type)
    {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}

// A trigger is also read as a bool; writes need the exact type.
bool Accepts(AnimatorParameterType wanted, AnimatorParameterType actual, bool triggerReadsAsBool)
{
    return wanted == actual || (triggerReadsAsBool && wanted == AnimatorParameterType::Bool &&
                                actual == AnimatorParameterType::Trigger);
}
}  // namespace

void Animator::OnEnable()
{
    // A controller already given by code wins; the asset is consulted only while there is none.
    if (!controller)
        if (AnimatorControllerAsset* asset = controllerAsset.Get())
            controller = asset->Get();
    // A bound animator is left alone, because Bind would reset its parameters and layers on
    // re-enabling.
    if (controller && !bound)
        Bind();
}

void Animator::LateUpdate()
{
    // This test and the one in FixedUpdate exclude each other, so one update mode never steps on
    // both clocks. Both call Step directly, so automatic stepping leaves no Evaluate entries in
    // the request list.
    if (!playsEachFrame || !bound || updateMode == AnimatorUpdateMode::AnimatePhysics)
        return;
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::GetUnscaledDeltaTime()
                                                        : Time::GetDeltaTime());
}

void Animator::FixedUpdate()
{
    if (playsEachFrame && bound && updateMode == AnimatorUpdateMode::AnimatePhysics)
        Step(Time::GetFixedDeltaTime());
}

int32_t Animator::StringToHash(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (const char c : name)
    {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise
        // sign-extend and flip the upper 24 bits, giving non-ASCII names another hash. The
        // multiplication relies on unsigned wrap-around.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> value)
{
    controller = std::move(value);
    // Unbinding and clearing come before any new Bind, so state indices of the old controller
    // cannot be used with the new one. While the animator is inactive it stays unbound, and
    // OnEnable binds it later.
    bound = false;
    parameters.clear();
    layers.clear();
    if (controller && IsActiveAndEnabled())
        Bind();
}

bool Animator::GetBool(int32_t id) const
{
    // The last argument lets a trigger answer as a bool; SetBool leaves it out, so a trigger can
    // only be set through SetTrigger.
    const ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Bool, true);
    return parameter && parameter->boolValue;
}

void Animator::SetBool(int32_t id, bool value)
{
    Record({.kind = AnimatorRequest::Kind::SetBool, .id = id, .boolValue = value});
    if (ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Bool))
        parameter->boolValue = value;
}

int32_t Animator::GetInteger(int32_t id) const
{
    const ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Int);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetInteger(int32_t id, int32_t value)
{
    Record({.kind = AnimatorRequest::Kind::SetInteger, .id = id, .intValue = value});
    if (ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Int))
        parameter->intValue = value;
}

float Animator::GetFloat(int32_t id) const
{
    const ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Float);
    return parameter ? parameter->floatValue : 0.0f;
}

void Animator::SetFloat(int32_t id, float value)
{
    Record({.kind = AnimatorRequest::Kind::SetFloat, .id = id, .floatValue = value});
    if (ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Float))
        parameter->floatValue = value;
}

void Animator::SetTrigger(int32_t id)
{
    Record({.kind = AnimatorRequest::Kind::SetTrigger, .id = id, .boolValue = true});
    // A trigger is stored as a bool that stays true until a transition testing it is taken,
    // ResetTrigger clears it or the animator is bound again.
    if (ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Trigger))
        parameter->boolValue = true;
}

void Animator::ResetTrigger(int32_t id)
{
    Record({.kind = AnimatorRequest::Kind::ResetTrigger, .id = id, .boolValue = false});
    if (ParameterValue* parameter = FindParameter(id, AnimatorParameterType::Trigger))
        parameter->boolValue = false;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    if (!CheckBound())
        return {};
    if (layer < 0 || layer >= GetLayerCount())
    {
        LogWarning(fmt::format("Animator '{}' has no layer {}", GetName(), layer), this);
        return {};
    }
    const LayerState& state = layers[static_cast<size_t>(layer)];
    return StateInfo(layer, state.stateIndex, state.normalizedTime);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    // This also covers an unbound animator and a bad layer index, so the lookup below is in range
    // and no warning is logged.
    if (!IsInTransition(layer))
        return {};
    const LayerState& state = layers[static_cast<size_t>(layer)];
    return StateInfo(layer, state.nextStateIndex, state.nextNormalizedTime);
}

bool Animator::IsInTransition(int layer) const
{
    return bound && layer >= 0 && layer < GetLayerCount() &&
           layers[static_cast<size_t>(layer)].nextStateIndex >= 0;
}

bool Animator::HasState(int layer, int32_t stateHash) const
{
    return bound && layer >= 0 && layer < GetLayerCount() &&
           FindState(controller->layers[static_cast<size_t>(layer)], stateHash) >= 0;
}

AnimatorStateInfo Animator::StateInfo(int layer, int stateIndex, float normalizedTime) const
{
    const AnimatorControllerLayer& definition = controller->layers[static_cast<size_t>(layer)];
    // A layer without states still has the default stateIndex 0, which would index past the end of
    // the empty list.
    if (definition.states.empty())
        return {};
    const AnimatorControllerState& current = definition.states[static_cast<size_t>(stateIndex)];
    AnimatorStateInfo info;
    info.fullPathHash = StringToHash(definition.name + "." + current.name);
    info.shortNameHash = current.ShortNameHash();
    info.length = current.length;
    info.loop = current.loop;
    info.normalizedTime = normalizedTime;
    return info;
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime)
{
    Record(
        {.kind = AnimatorRequest::Kind::Play, .id = stateHash, .layer = layer, .floatValue = normalizedTime});
    if (!CheckBound())
        return;
    // -1 is the only negative layer accepted; it stands for a search through the layers.
    if (layer >= GetLayerCount() || layer < -1)
    {
        LogWarning(fmt::format("Animator '{}' has no layer {}", GetName(), layer), this);
        return;
    }
    // With three layers, -1 searches 0 to 2, while layer 1 searches just 1 to 1. The first layer
    // that has the state ends the search.
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? GetLayerCount() - 1 : layer;
    for (int i = first; i <= last; ++i)
    {
        const int stateIndex = FindState(controller->layers[static_cast<size_t>(i)], stateHash);
        if (stateIndex < 0)
            continue;
        LayerState& state = layers[static_cast<size_t>(i)];
        state.stateIndex = stateIndex;
        state.normalizedTime = normalizedTime;
        state.nextStateIndex = -1;
        // Lets the next step also send events placed exactly at the starting time, which a plain
        // "later than" test would skip.
        state.entered = true;
        return;
    }
    if (layer < 0)
        LogWarning(fmt::format("Animator '{}' has no state {}", GetName(), stateHash), this);
    else
        LogWarning(fmt::format("Animator '{}' has no state {} on layer {}", GetName(), stateHash, layer),
                   this);
}

void Animator::Evaluate(float deltaSeconds)
{
    Record({.kind = AnimatorRequest::Kind::Evaluate, .floatValue = deltaSeconds});
    if (!CheckBound())
        return;
    // Normalised times accumulate the deltas, so a single NaN or infinity would stay in them for
    // later steps. Negative deltas are accepted and run the clocks backwards.
    if (!std::isfinite(deltaSeconds))
    {
        LogWarning(fmt::format("Animator '{}' was asked to advance by {}", GetName(), deltaSeconds), this);
        return;
    }
    Step(deltaSeconds);
}

void Animator::Step(float deltaSeconds)
{
    // A controller shared with other animators stays alive while an event handler replaces this one's.
    const std::shared_ptr<const AnimatorController> playing = controller;
    // The condition is tested again for each layer because a handler called for an earlier one may
    // have replaced the controller or emptied `layers`.
    for (size_t i = 0; i < layers.size() && bound && controller == playing; ++i)
    {
        const AnimatorControllerLayer& definition = playing->layers[i];
        if (definition.states.empty())
            continue;
        LayerState& state = layers[i];
        const AnimatorControllerState& current = definition.states[static_cast<size_t>(state.stateIndex)];
        const float before = state.normalizedTime;
        const bool entered = state.entered;
        // Cleared before the events go out, so that a handler calling Play can set it again for
        // the next step.
        state.entered = false;
        // At speed 1 a 0.5 second step in a state of length 2 adds 0.25. The length test also
        // prevents a division by zero.
        if (current.length > 0.0f)
            state.normalizedTime += deltaSeconds * speed / current.length;
        // Taken before a finished fade overwrites normalizedTime, so the outgoing state's events
        // are measured on its own clock.
        const float after = state.normalizedTime;
        // A cross-fade that ends in this step: the state faded into has played from its start.
        const AnimatorControllerState* arrived = nullptr;
        if (state.nextStateIndex >= 0)
        {
            const AnimatorControllerState& next =
                definition.states[static_cast<size_t>(state.nextStateIndex)];
            if (next.length > 0.0f)
                state.nextNormalizedTime += deltaSeconds * speed / next.length;
            // The fade runs on the scaled clock too, so halving the speed doubles its real
            // duration. A 0.25 second fade stepped by 0.1 at speed 1 reaches 0.1, 0.2 and then
            // 0.3, and so ends in the third step.
            state.transitionElapsed += deltaSeconds * speed;
            if (state.transitionElapsed >= state.transitionSeconds)
            {
                arrived = &next;
                state.stateIndex = state.nextStateIndex;
                state.normalizedTime = state.nextNormalizedTime;
                state.nextStateIndex = -1;
            }
        }
        // Copied now because `state` refers into `layers`, which a handler can clear or rebuild
        // during SendEvents; the reference must not be used after that call.
        const float arrivedAt = state.normalizedTime;
        const int layer = static_cast<int>(i);
        // The handlers may change this animator; the layer is looked up again afterwards.
        SendEvents(current, before, after, entered);
        // The incoming state sends nothing while it fades in. On arrival its events from 0 to the
        // time it has reached are sent together: a looping state arriving at 2.3 sends an event at
        // 0.5 twice, for 0.5 and 1.5.
        if (arrived && bound && controller == playing)
            SendEvents(*arrived, 0.0f, arrivedAt, true);
        // No transition is tried during a fade, including one that a handler has just started. A
        // layer whose fade ended in this step may move on at once.
        if (bound && controller == playing && i < layers.size() && !IsInTransition(layer))
            TryTransition(layer);
    }
}

void Animator::SendEvents(const AnimatorControllerState& state, float from, float to, bool entered)
{
    // Backward steps send nothing. A step of no length sends only when the state was just entered,
    // so Evaluate(0) after Play still delivers an event at the starting time.
    if (!fireEvents || state.events.empty() || !(to > from || (entered && to >= from)))
        return;
    std::vector<const AnimatorStateEvent*> due;
    for (const AnimatorStateEvent& event : state.events)
    {
        if (event.function.empty())
            continue;
        if (!state.loop)
        {
            // The range excludes `from` and includes `to`, so consecutive steps never send an
            // event twice: with steps 0.2 to 0.5 and 0.5 to 0.7, an event at 0.5 goes out in the
            // first only. Entering the state makes `from` inclusive.
            if ((event.time > from || (entered && event.time >= from)) && event.time <= to)
                due.push_back(&event);
            continue;
        }
        // Once per loop: every k + time that the step passed.
        for (float k = std::floor(from); k <= std::floor(to); k += 1.0f)
        {
            // For a step from 0.9 to 1.2 and an event at 0.1, k = 0 gives 0.1, which is already
            // past, and k = 1 gives 1.1, which is sent.
            const float at = k + event.time;
            if ((at > from || (entered && at >= from)) && at <= to)
                due.push_back(&event);
        }
    }
    // Copies: a handler may unbind the animator and so the controller that holds the events.
    std::vector<AnimatorStateEvent> calls;
    calls.reserve(due.size());
    for (const AnimatorStateEvent* event : due)
        calls.push_back(*event);
    for (const AnimatorStateEvent& event : calls)
        Messages::Send(GetGameObject(), event.function,
                       MessageArgument{event.floatParameter, nullptr, event.stringParameter});
}

// The first parameter with a matching hash decides. One that is not declared makes the condition
// fail in every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& condition) const
{
    const int32_t hash = StringToHash(condition.parameter);
    for (const ParameterValue& parameter : parameters)
    {
        if (parameter.hash != hash)
            continue;
        // Integers are compared as floats, which represent them exactly up to 16777216 in
        // magnitude.
        const float number = parameter.type == AnimatorParameterType::Int
                                 ? static_cast<float>(parameter.intValue)
                                 : parameter.floatValue;
        switch (condition.mode)
        {
            case AnimatorConditionMode::If:
                return parameter.boolValue;
            case AnimatorConditionMode::IfNot:
                return !parameter.boolValue;
            case AnimatorConditionMode::Greater:
                return number > condition.threshold;
            case AnimatorConditionMode::Less:
                return number < condition.threshold;
            case AnimatorConditionMode::Equals:
                return number == condition.threshold;
            case AnimatorConditionMode::NotEqual:
                return number != condition.threshold;
        }
        return false;
    }
    return false;
}

// Expects a bound animator and a valid layer that has states and is not fading; Step checks this
// before calling. Returns true when a fade was started or the state was switched.
bool Animator::TryTransition(int layer)
{
    const AnimatorControllerLayer& definition = controller->layers[static_cast<size_t>(layer)];
    LayerState& state = layers[static_cast<size_t>(layer)];
    const AnimatorControllerState& current = definition.states[static_cast<size_t>(state.stateIndex)];
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state come first, then the current state's own, each in listed order.
    for (int pass = 0; pass < 2 && !taken; ++pass)
    {
        for (const AnimatorTransition& transition : definition.transitions)
        {
            const bool fromAny = transition.from.empty();
            // Pass 0 keeps the transitions with an empty `from`, pass 1 those naming the current
            // state.
            if (fromAny != (pass == 0) || (!fromAny && transition.from != current.name))
                continue;
            // With neither a condition nor an exit time there is nothing to wait for, and such a
            // transition is never taken.
            if (transition.conditions.empty() && !transition.hasExitTime)
                continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // own target at each step.
            if (fromAny && !transition.canTransitionToSelf && transition.to == current.name)
                continue;
            // The time compared includes completed loops: with an exit time of 0.75, a looping
            // state at 1.2 qualifies straight away instead of waiting for 1.75.
            if (transition.hasExitTime && state.normalizedTime < transition.exitTime)
                continue;
            // An empty condition list passes here, so a transition with only an exit time fires
            // once that time is reached.
            if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [this](const AnimatorCondition& condition) { return Holds(condition); }))
                continue;
            taken = &transition;
            break;
        }
    }
    if (!taken)
        return false;
    for (const AnimatorCondition& condition : taken->conditions)
    {
        const int32_t hash = StringToHash(condition.parameter);
        // Only triggers named by the taken transition are used up. Bools keep their value, and
        // other triggers wait for a transition that tests them.
        for (ParameterValue& parameter : parameters)
            if (parameter.hash == hash && parameter.type == AnimatorParameterType::Trigger)
                parameter.boolValue = false;
    }
    const int target = FindState(definition, StringToHash(taken->to));
    if (target < 0)
        return false;
    if (taken->duration > 0.0f)
    {
        // The current state stays current while the fade runs; Step swaps the two once the
        // duration has elapsed.
        state.nextStateIndex = target;
        state.nextNormalizedTime = 0.0f;
        state.transitionSeconds = taken->duration;
        state.transitionElapsed = 0.0f;
    }
    else
    {
        state.stateIndex = target;
        state.normalizedTime = 0.0f;
        state.nextStateIndex = -1;
        // This layer's events for the step have already been sent, so those at time 0 of the new
        // state go out in the next one.
        state.entered = true;
    }
    return true;
}

void Animator::CrossFade(int32_t stateHash, float transitionSeconds, int layer)
{
    // Written as a negation so that NaN also takes the immediate path. That path is recorded as a
    // Play request, whereas a real fade adds no request.
    if (!(transitionSeconds > 0.0f))
    {
        Play(stateHash, layer, 0.0f);
        return;
    }
    if (!CheckBound())
        return;
    // A fade needs a definite layer; the -1 search works only for the immediate path above.
    if (layer < 0 || layer >= GetLayerCount())
    {
        LogWarning(fmt::format("Animator '{}' has no layer {}", GetName(), layer), this);
        return;
    }
    const int stateIndex = FindState(controller->layers[static_cast<size_t>(layer)], stateHash);
    if (stateIndex < 0)
    {
        LogWarning(fmt::format("Animator '{}' has no state {} on layer {}", GetName(), stateHash, layer),
                   this);
        return;
    }
    LayerState& state = layers[static_cast<size_t>(layer)];
    // A fade already running is replaced: its target is dropped and the new one starts from 0,
    // while the current state keeps its time.
    state.nextStateIndex = stateIndex;
    state.nextNormalizedTime = 0.0f;
    state.transitionSeconds = transitionSeconds;
    state.transitionElapsed = 0.0f;
}

void Animator::Rebind()
{
    // There is no check for being active here, so this can bind an animator that was never
    // enabled.
    if (controller)
        Bind();
}

float Animator::GetLayerWeight(int layer) const
{
    // `layers` is empty while unbound, so this test covers that case too, without a warning.
    if (layer < 0 || layer >= GetLayerCount())
        return 0.0f;
    return layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    Record({.kind = AnimatorRequest::Kind::SetLayerWeight, .layer = layer, .floatValue = weight});
    if (!CheckBound())
        return;
    if (layer < 0 || layer >= GetLayerCount())
    {
        LogWarning(fmt::format("Animator '{}' has no layer {}", GetName(), layer), this);
        return;
    }
    // NaN compares false with both bounds, so clamp would hand it back unchanged. Infinities need
    // no such test, as they clamp to 0 or 1.
    if (std::isnan(weight))
    {
        LogWarning(fmt::format("Animator '{}' was asked for a layer weight of {}", GetName(), weight), this);
        return;
    }
    layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Needs a non-null controller, which the callers check. The parameter list is rebuilt, so pointers
// from FindParameter must not be kept across this call.
void Animator::Bind()
{
    parameters.clear();
    for (const AnimatorControllerParameter& declared : controller->parameters)
    {
        ParameterValue value;
        value.hash = declared.nameHash;
        value.type = declared.type;
        value.floatValue = declared.defaultFloat;
        value.intValue = declared.defaultInt;
        value.boolValue = declared.defaultBool;
        parameters.push_back(value);
    }
    // Replaces the layer entries whole, which drops running fades and marks the first states as
    // entered, so their events at time 0 are sent by the next step.
    layers.assign(controller->layers.size(), LayerState{});
    for (size_t i = 0; i < layers.size(); ++i)
        layers[i].weight = std::clamp(controller->layers[i].defaultWeight, 0.0f, 1.0f);
    bound = true;
}

void Animator::Record(AnimatorRequest request)
{
    // At 32768 entries the oldest 16384 are erased and the new one makes 16385. Dropping a whole
    // block means the remaining entries are moved once per 16384 requests and not on each call.
    if (requests.size() >= 2 * kKeptRequests)
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(kKeptRequests));
    requests.push_back(request);
}

bool Animator::CheckBound() const
{
    if (bound)
        return true;
    LogWarning(fmt::format("Animator '{}' has no bound controller", GetName()), this);
    return false;
}

const Animator::ParameterValue* Animator::FindParameter(int32_t id, AnimatorParameterType type,
                                                        bool triggerReadsAsBool) const
{
    if (!CheckBound())
        return nullptr;
    for (const ParameterValue& parameter : parameters)
    {
        if (parameter.hash != id)
            continue;
        // A type mismatch ends the search, so a later parameter with the same hash is not
        // considered.
        if (Accepts(type, parameter.type, triggerReadsAsBool))
            return &parameter;
        LogWarning(fmt::format("Animator '{}': parameter {} is a {}, not a {}", GetName(), id,
                               TypeName(parameter.type), TypeName(type)),
                   this);
        return nullptr;
    }
    LogWarning(fmt::format("Animator '{}' has no parameter {}", GetName(), id), this);
    return nullptr;
}

Animator::ParameterValue* Animator::FindParameter(int32_t id, AnimatorParameterType type)
{
    // `std::as_const` selects the const overload; without it this function would call itself
    // without end. Casting the const away is valid because this overload runs only on a non-const
    // animator.
    return const_cast<ParameterValue*>(std::as_const(*this).FindParameter(id, type));
}

int Animator::FindState(const AnimatorControllerLayer& layer, int32_t stateHash) const
{
    for (size_t i = 0; i < layer.states.size(); ++i)
    {
        const std::string& stateName = layer.states[i].name;
        // For layer "Base" and state "Run", the hash of "Run" or of "Base.Run" matches. If several
        // states match, the first listed wins.
        if (layer.states[i].ShortNameHash() == stateHash ||
            StringToHash(layer.name + "." + stateName) == stateHash)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
