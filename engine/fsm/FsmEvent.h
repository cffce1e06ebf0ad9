#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldCodecFwd.h"

namespace engine
{
/// An event input of an action: the name of an event of the owning state machine, or empty (unset,
/// so sending it does nothing). Stored as a plain string. Content checks report a name that no
/// transition of the machine handles, since sending it could never move the machine.
struct FsmEvent
{
    FsmEvent() = default;
    explicit FsmEvent(std::string eventName) : name(std::move(eventName)) {}
    explicit FsmEvent(const char* eventName) : name(eventName) {}

    bool IsSet() const { return !name.empty(); }

    std::string name;
};

template <>
struct FieldCodec<FsmEvent>
{
    static void Write(const FsmEvent& value, Json& out, FieldContext& context);
    static void Read(const Json& in, FsmEvent& value, FieldContext& context);
};

/// Visits an action's stored fields and collects the names of its set event inputs.
struct FsmEventCollector
{
    template <class T>
    void operator()(std::string_view, T& member)
    {
        if constexpr (std::is_same_v<T, FsmEvent>)
        {
            if (member.IsSet())
                names.push_back(member.name);
        }
    }

    std::vector<std::string> names;
};

}  // namespace engine
