/*
 * Keeps the program's table of action types in one vector, reached through Entries. Add checks a
 * new entry against both names and types, so neither occurs twice. Lookups scan the vector and
 * return pointers into it, which hold only until an entry is added or removed.
 */
#include "engine/fsm/FsmActionRegistry.h"

#include <algorithm>
#include <utility>

#include "engine/log/Log.h"

namespace engine
{
namespace
{
std::vector<FsmActionTypeInfo>& Entries()
{
    // Built on the first call, so registration works even during static initialisation.
    static std::vector<FsmActionTypeInfo> entries;
    return entries;
}
}  // namespace

bool FsmActionRegistry::Add(FsmActionTypeInfo info)
{
    if (info.name.empty())
    {
        LogError("A state-machine action type cannot be registered without a name");
        return false;
    }
    info.folder = TypeRegistry::CurrentFolder();
    auto& entries = Entries();
    const auto named =
        std::find_if(entries.begin(), entries.end(),
                     [&info](const FsmActionTypeInfo& entry) { return entry.name == info.name; });
    FsmActionTypeInfo* byName = named == entries.end() ? nullptr : &*named;
    const FsmActionTypeInfo* byType = FindByType(info.type);
    // With type A held as "SetAct", adding A as "SetAct" again succeeds, B as "SetAct" fails on
    // the name, and A as "Other" fails on the type. `byName` is tested first because for a wholly
    // new entry both pointers are null and would compare equal.
    if (byName && byName == byType)
    {
        // Registered before any folder was named: it takes this one's.
        if (byName->folder.empty())
            byName->folder = std::move(info.folder);
        return true;
    }
    if (byName)
    {
        LogError("State-machine action name '" + info.name + "' is taken by another type");
        return false;
    }
    if (byType)
    {
        LogError("State-machine action type '" + info.name + "' is already registered as '" + byType->name +
                 "'");
        return false;
    }
    entries.push_back(std::move(info));
    return true;
}

const FsmActionTypeInfo* FsmActionRegistry::Find(std::string_view name)
{
    for (const FsmActionTypeInfo& entry : Entries())
    {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

const FsmActionTypeInfo* FsmActionRegistry::FindByType(std::type_index type)
{
    for (const FsmActionTypeInfo& entry : Entries())
    {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

std::unique_ptr<FsmStateAction> FsmActionRegistry::Create(std::string_view name)
{
    const FsmActionTypeInfo* info = Find(name);
    if (!info)
        return nullptr;
    std::unique_ptr<FsmStateAction> action = info->create();
    action->Reset();
    return action;
}

std::vector<std::string> FsmActionRegistry::GetNames()
{
    std::vector<std::string> names;
    for (const FsmActionTypeInfo& entry : Entries())
        names.push_back(entry.name);
    // Sorting makes the result independent of registration order.
    std::sort(names.begin(), names.end());
    return names;
}

void FsmActionRegistry::Unregister(std::string_view name)
{
    auto& entries = Entries();
    // An unknown name removes nothing. Erasing shifts the later entries, so pointers from earlier
    // lookups must not be used afterwards.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [name](const FsmActionTypeInfo& entry) { return entry.name == name; }),
                  entries.end());
}

}  // namespace engine
