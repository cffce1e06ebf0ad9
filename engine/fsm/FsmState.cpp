/*
 * Looks up the transition a state takes on an event, and converts a state's action list to JSON
 * and back. Both directions go through FsmActionRegistry: writing finds an action's record by its
 * C++ type, reading finds it by the stored name, and the record's functions then create the action
 * and handle its fields. An entry that cannot be used does not stop the rest of the list.
 */
#include "engine/fsm/FsmState.h"

#include <typeinfo>

#include "engine/fsm/FsmActionRegistry.h"

namespace engine
{
const FsmTransition* FsmState::FindTransition(std::string_view eventName) const
{
    for (const FsmTransition& transition : transitions)
    {
        if (transition.eventName == eventName)
            return &transition;
    }
    return nullptr;
}

void FieldCodec<FsmActionList>::Write(FsmActionList& value, Json& out, FieldContext& context)
{
    out = Json::array();
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        FieldPathScope scope(context, i);
        FsmStateAction* action = value[i].get();
        // The null test has to come first, because typeid on a dereferenced null pointer throws.
        const FsmActionTypeInfo* info = action ? FsmActionRegistry::FindByType(typeid(*action)) : nullptr;
        if (!info)
        {
            if (action)
                context.Error("the action's type is not a registered state-machine action");
            // The null holds the place, so the entries after it keep the index of their action.
            // Read reports such an entry as malformed and skips it.
            out.push_back(nullptr);
            continue;
        }
        Json entry = Json::object();
        entry["type"] = info->name;
        Json fields;
        info->writeFields(*action, fields, context);
        entry["fields"] = std::move(fields);
        out.push_back(std::move(entry));
    }
}

void FieldCodec<FsmActionList>::Read(const Json& in, FsmActionList& value, FieldContext& context)
{
    if (!in.is_array())
    {
        field_kinds::ReportWrongKind(in, "an array", context);
        return;
    }
    if (!field_kinds::CheckItemCount(in.size(), sizeof(FsmActionTypeInfo), context))
        return;
    // Entries are gathered here and replace `value` only at the end, so both early returns above
    // leave the old list as it was.
    FsmActionList actions;
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        FieldPathScope scope(context, i);
        const Json& entry = in[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        {
            context.Error("expected an action {\"type\": name, \"fields\": {...}}");
            continue;
        }
        const std::string& typeName = entry["type"].get_ref<const std::string&>();
        const FsmActionTypeInfo* info = FsmActionRegistry::Find(typeName);
        if (!info)
        {
            context.Error("unknown state-machine action type '" + typeName + "'");
            continue;
        }
        std::unique_ptr<FsmStateAction> action = info->create();
        // An entry without "fields" is still added and keeps these defaults.
        action->Reset();
        for (const auto& [key, member] : entry.items())
        {
            if (key == "fields")
            {
                FieldPathScope fieldsScope(context, "fields");
                info->readFields(*action, member, context);
            }
            else if (key != "type")
            {
                FieldPathScope memberScope(context, key);
                context.Error("not a member of an action");
            }
        }
        actions.push_back(std::move(action));
    }
    value = std::move(actions);
}

}  // namespace engine
