/*
 * Keeps one process-wide table of registered types, looked up by name or by C++ type. The typed
 * registration templates arrive here with plain function pointers, which are packed into an entry,
 * stamped with the folder being registered and then checked for conflicts before they are stored.
 * The folder is a second piece of shared state, set and put back by scope objects. Nothing here
 * takes a lock, so registration must not run alongside lookups on other threads.
 */
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "engine/content/RegisteredName.h"
#include "engine/log/Log.h"

namespace engine
{
namespace
{
// The name map owns the entries and the type map only points at them, so both must be changed
// together.
struct Registry
{
    // Entries never move once added (node-based map), so the index may point into it.
    std::map<std::string, TypeInfo, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Never destroyed: registration functions may run during static initialisation of tests.
Registry& TheRegistry()
{
    static auto* registry = new Registry;
    return *registry;
}

// The folder new entries are stamped with. It is created on first use and never destroyed, like
// the registry, so it is usable during static initialisation.
std::string& RegisteringFolder()
{
    static auto* folder = new std::string;
    return *folder;
}

const char* KindName(TypeKind kind)
{
    return kind == TypeKind::Component ? "component" : "data asset";
}

// Fills what both kinds share; the caller then sets the factory of its own kind, leaving the other
// at its default.
TypeInfo MakeEntry(std::string_view name, TypeKind kind, std::type_index type,
                   decltype(TypeInfo::readFields) readFields, decltype(TypeInfo::writeFields) writeFields)
{
    TypeInfo info;
    info.name = std::string(name);
    info.kind = kind;
    info.type = type;
    info.readFields = readFields;
    info.writeFields = writeFields;
    info.folder = RegisteringFolder();
    return info;
}
}  // namespace

bool TypeRegistry::AddComponent(std::string_view name, std::type_index type, ComponentFactory factory,
                                ReadFields readFields, WriteFields writeFields)
{
    TypeInfo info = MakeEntry(name, TypeKind::Component, type, readFields, writeFields);
    info.componentFactory = factory;
    return Add(std::move(info));
}

bool TypeRegistry::AddDataAsset(std::string_view name, std::type_index type,
                                std::unique_ptr<DataAsset> (*create)(), ReadFields readFields,
                                WriteFields writeFields)
{
    TypeInfo info = MakeEntry(name, TypeKind::DataAsset, type, readFields, writeFields);
    info.createDataAsset = create;
    return Add(std::move(info));
}

// Every check comes before the first insertion, so a refused type leaves both maps as they were.
bool TypeRegistry::Add(TypeInfo info)
{
    Registry& registry = TheRegistry();
    if (info.name.empty())
    {
        LogError("A type cannot be registered without a name");
        return false;
    }
    const auto named = registry.byName.find(info.name);
    if (named != registry.byName.end())
    {
        // The same name, type and kind again counts as success, and the first entry keeps its
        // functions.
        if (named->second.type == info.type && named->second.kind == info.kind)
        {
            // Registered before any folder was named (a test's own set-up, say): it takes this one's.
            if (named->second.folder.empty())
                named->second.folder = std::move(info.folder);
            return true;
        }
        LogError(
            fmt::format("The type name '{}' is already registered for another {} type; the second "
                        "registration is refused",
                        info.name, KindName(named->second.kind)));
        return false;
    }
    // A type has one name only, since looking up by type can give back a single entry.
    const auto typed = registry.byType.find(info.type);
    if (typed != registry.byType.end())
    {
        LogError(fmt::format("A type is registered as '{}' already; it cannot also be '{}'",
                             typed->second->name, info.name));
        return false;
    }
    // Copied out first, because `info` is moved from on the next line.
    const std::type_index type = info.type;
    const auto [where, added] = registry.byName.emplace(info.name, std::move(info));
    registry.byType[type] = &where->second;
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    return found == registry.byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::FindComponent(std::string_view name)
{
    // A name registered as the other kind gives null, just like an unknown name.
    const TypeInfo* info = Find(name);
    return info && info->kind == TypeKind::Component ? info : nullptr;
}

const TypeInfo* TypeRegistry::FindDataAsset(std::string_view name)
{
    const TypeInfo* info = Find(name);
    return info && info->kind == TypeKind::DataAsset ? info : nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type)
{
    const Registry& registry = TheRegistry();
    const auto found = registry.byType.find(type);
    return found == registry.byType.end() ? nullptr : found->second;
}

std::vector<std::string> TypeRegistry::GetNames(TypeKind kind)
{
    std::vector<std::string> names;
    // The map is ordered by name, so the result comes out sorted without a further step.
    for (const auto& [name, info] : TheRegistry().byName)
    {
        if (info.kind == kind)
            names.push_back(name);
    }
    return names;
}

void TypeRegistry::Unregister(std::string_view name)
{
    Registry& registry = TheRegistry();
    const auto found = registry.byName.find(name);
    if (found == registry.byName.end())
        return;
    // The type index goes first, as its key is read from the entry that the next line frees.
    // Pointers to this entry obtained from the lookups are invalid afterwards.
    registry.byType.erase(found->second.type);
    registry.byName.erase(found);
}

std::string TypeRegistry::PlainName(std::string_view spelled)
{
    // Searching from the end drops nested qualifiers in one go: "a::b::Foo" gives "Foo". Text
    // without "::" is used whole.
    const size_t colons = spelled.rfind("::");
    if (colons != std::string_view::npos)
        spelled.remove_prefix(colons + 2);
    std::string name;
    for (char c : spelled)
    {
        if (c != ' ' && c != '\t' && c != '\n')
            name += c;
    }
    return name;
}

const std::string& TypeRegistry::CurrentFolder()
{
    // This refers to the shared string itself, so its text changes as folder scopes open and
    // close; copy it to keep it.
    return RegisteringFolder();
}

// The old name is saved before it is replaced. With "a" open and then "b", leaving "b" brings back
// "a", which holds only if scopes end in the reverse order of their start.
RegistrationFolder::RegistrationFolder(std::string_view folder) : previous(RegisteringFolder())
{
    RegisteringFolder() = std::string(folder);
}

RegistrationFolder::~RegistrationFolder()
{
    RegisteringFolder() = std::move(previous);
}

std::string RegisteredNameOf(std::type_index type)
{
    // An unregistered type gives empty text and logs nothing.
    const TypeInfo* info = TypeRegistry::FindByType(type);
    return info ? info->name : std::string();
}

}  // namespace engine
