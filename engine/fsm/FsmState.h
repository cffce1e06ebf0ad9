#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodecFwd.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine
{
/// On `eventName`, go to the state named `toState`.
struct FsmTransition
{
    template <class V>
    void Fields(V& v)
    {
        v("eventName", eventName);
        v("toState", toState);
    }

    std::string eventName;
    std::string toState;
};

/// The actions of a state, in the order they run. Stored as an array of {"type": <registered action
/// name>, "fields": {...}}; an entry of an unknown type is reported and left out.
using FsmActionList = std::vector<std::unique_ptr<FsmStateAction>>;

template <>
struct FieldCodec<FsmActionList>
{
    static void Write(FsmActionList& value, Json& out, FieldContext& context);
    static void Read(const Json& in, FsmActionList& value, FieldContext& context);
};

/// One state of a state machine: its actions and the transitions that leave it.
struct FsmState
{
    /// The transition taken on this event, or null.
    const FsmTransition* FindTransition(std::string_view eventName) const;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("transitions", transitions);
        v("actions", actions);
    }

    std::string name;
    std::vector<FsmTransition> transitions;
    FsmActionList actions;
};

}  // namespace engine
