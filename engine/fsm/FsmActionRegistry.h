#pragma once

// The action types that content files may place in a state machine's states, by name:
//
//     REGISTER_FSM_ACTION(SetAct);     // from the folder's registration function
//
// A state in a content file lists its actions as {"type": "SetAct", "fields": {"act": "Act2"}}; the
// action is made, its `Reset` runs, then the stored fields are read (see the action's `Fields`).
// Registration is explicit for the same reason as the component registry's (TypeRegistry.h), and
// registering again under the same name is harmless.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine
{
/// What the registry knows of one action type.
struct FsmActionTypeInfo
{
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<FsmStateAction> (*create)() = nullptr;
    /// Reads the stored fields from a JSON object; `action` must be of this type.
    void (*readFields)(FsmStateAction& action, const Json& in, FieldContext& context) = nullptr;
    void (*writeFields)(FsmStateAction& action, Json& out, FieldContext& context) = nullptr;
    /// The names of the action's set event inputs (its `FsmEvent` fields).
    std::vector<std::string> (*collectEvents)(FsmStateAction& action) = nullptr;
    /// The part of the program that registered it (see `RegistrationFolder`); empty when none was named.
    std::string folder;
};

class FsmActionRegistry
{
public:
    /// False (and a logged error) when the name is empty or taken by another type, or the type is
    /// registered under another name.
    template <class T>
    static bool Register(std::string_view name);

    static const FsmActionTypeInfo* Find(std::string_view name);
    static const FsmActionTypeInfo* FindByType(std::type_index type);
    /// A new action of that type with its defaults set (`Reset` has run); null when unknown.
    static std::unique_ptr<FsmStateAction> Create(std::string_view name);
    static std::vector<std::string> GetNames();
    static void Unregister(std::string_view name);

private:
    static bool Add(FsmActionTypeInfo info);
};

namespace fsm_registry
{
template <class T>
void ReadFieldsOf(FsmStateAction& action, const Json& in, FieldContext& context)
{
    T& typed = static_cast<T&>(action);
    if constexpr (HasFields<T>)
    {
        ReadRecord(in, typed, context);
    }
    else if (!in.is_object() || !in.empty())
    {
        context.Error("this action stores no fields");
    }
}

template <class T>
void WriteFieldsOf(FsmStateAction& action, Json& out, FieldContext& context)
{
    if constexpr (HasFields<T>)
        WriteRecord(static_cast<T&>(action), out, context);
    else
        out = Json::object();
}

template <class T>
std::vector<std::string> CollectEventsOf(FsmStateAction& action)
{
    FsmEventCollector collector;
    if constexpr (HasFields<T>)
        static_cast<T&>(action).Fields(collector);
    return std::move(collector.names);
}

template <class T>
std::unique_ptr<FsmStateAction> CreateOf()
{
    return std::make_unique<T>();
}
}  // namespace fsm_registry

template <class T>
bool FsmActionRegistry::Register(std::string_view name)
{
    static_assert(std::is_base_of_v<FsmStateAction, T>,
                  "REGISTER_FSM_ACTION registers state-machine actions");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered action must be default-constructible");
    FsmActionTypeInfo info;
    info.name = std::string(name);
    info.type = typeid(T);
    info.create = &fsm_registry::CreateOf<T>;
    info.readFields = &fsm_registry::ReadFieldsOf<T>;
    info.writeFields = &fsm_registry::WriteFieldsOf<T>;
    info.collectEvents = &fsm_registry::CollectEventsOf<T>;
    return Add(std::move(info));
}

}  // namespace engine

/// Registers an action type under its plain name ("holms::SetAct" becomes "SetAct").
#define REGISTER_FSM_ACTION(Type) \
    ::engine::FsmActionRegistry::Register<Type>(::engine::TypeRegistry::PlainName(#Type))
