#pragma once

// The type registry: content files name component and data-asset types by their plain type name
// ("StageTimeManager"); the registry maps each name to a factory and to the type's stored fields.
//
// Registration is explicit, one call per type, made from the folder's registration function:
//
//     void RegisterStageTimeTypes()
//     {
//         REGISTER_COMPONENT(StageTimeManager);
//         REGISTER_DATA_ASSET(GlobalGameSettings);
//     }
//
// The app's `RegisterGameTypes` (app/GameTypes.cpp) calls every folder's function; tests call it, or
// register their own test types, in their set-up. Explicit calls (rather than static registrar objects)
// are deliberate: the game is a static library, and the linker drops an object file nothing refers to,
// so a self-registering type that only content names would silently vanish from the executable.
// Registering again is harmless; the registry is wiring and survives `Engine::Reset`.
//
// A registered type must be default-constructible. Its stored fields are its `Fields` member (see
// Fields.h); a type without one stores no fields. A data asset's "full type name" is its registered name.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/content/ContentFields.h"
#include "engine/content/DataAsset.h"
#include "engine/core/ComponentFactory.h"

namespace engine
{
class Object;

enum class TypeKind
{
    Component,
    DataAsset,
};

/// What the registry knows of one type.
struct TypeInfo
{
    std::string name;
    TypeKind kind = TypeKind::Component;
    std::type_index type = typeid(void);
    /// Components: the factory, with the phases and execution order the type registers with.
    ComponentFactory componentFactory;
    /// Data assets.
    std::unique_ptr<DataAsset> (*createDataAsset)() = nullptr;
    /// Reads the object's stored fields from a JSON object (members present overwrite, then the
    /// after-load hook runs); `object` must be of this type.
    void (*readFields)(Object& object, const Json& in, FieldContext& context) = nullptr;
    /// Writes them (the before-store hook runs first).
    void (*writeFields)(Object& object, Json& out, FieldContext& context) = nullptr;
    /// The part of the program that registered it (see `RegistrationFolder`); empty when none was named.
    std::string folder;
};

class TypeRegistry
{
public:
    /// Registers a component type under `name`; false (and a logged error) when the name is empty or
    /// taken by another type, or the type is registered under another name.
    template <class T>
    static bool RegisterComponent(std::string_view name);
    template <class T>
    static bool RegisterDataAsset(std::string_view name);

    /// Null when no type has that name.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* FindComponent(std::string_view name);
    static const TypeInfo* FindDataAsset(std::string_view name);
    /// The entry of an object's exact (dynamic) type, or null.
    static const TypeInfo* FindByType(std::type_index type);

    /// The registered name of T, or empty text.
    template <class T>
    static std::string NameOf()
    {
        const TypeInfo* info = FindByType(typeid(T));
        return info ? info->name : std::string();
    }

    /// Registered names of one kind, sorted.
    static std::vector<std::string> GetNames(TypeKind kind);
    /// Takes a type out again (tests of registration).
    static void Unregister(std::string_view name);

    /// "StageTimeManager" from "holms::StageTimeManager" or " StageTimeManager ": the text after the
    /// last "::", without spaces. The registration macros name types this way.
    static std::string PlainName(std::string_view spelled);

    /// The folder named by the innermost live `RegistrationFolder`, or empty text.
    static const std::string& CurrentFolder();

private:
    using ReadFields = void (*)(Object& object, const Json& in, FieldContext& context);
    using WriteFields = void (*)(Object& object, Json& out, FieldContext& context);

    // The registration templates only gather what depends on the type; the entry is built here, once,
    // rather than in every registered type's instantiation.
    static bool AddComponent(std::string_view name, std::type_index type, ComponentFactory factory,
                             ReadFields readFields, WriteFields writeFields);
    static bool AddDataAsset(std::string_view name, std::type_index type,
                             std::unique_ptr<DataAsset> (*create)(), ReadFields readFields,
                             WriteFields writeFields);
    static bool Add(TypeInfo info);
};

/// Names the folder whose registration function runs while it lives ("stagetime"): types registered
/// meanwhile (components, data assets, state-machine actions) record it, so that tools can say where a
/// type belongs. Nests; the previous name is back when it goes.
class RegistrationFolder
{
public:
    explicit RegistrationFolder(std::string_view folder);
    RegistrationFolder(const RegistrationFolder&) = delete;
    RegistrationFolder& operator=(const RegistrationFolder&) = delete;
    ~RegistrationFolder();

private:
    std::string previous;
};

namespace type_registry
{
template <class T>
void ReadFieldsOf(Object& object, const Json& in, FieldContext& context)
{
    T& record = static_cast<T&>(object);
    if constexpr (HasFields<T>)
    {
        ReadRecord(in, record, context);
    }
    else
    {
        if (!in.is_object())
        {
            context.Error(std::string("expected an object, found ") + std::string(JsonKindName(in)));
            return;
        }
        if (context.reportUnknownMembers)
        {
            for (const auto& [key, value] : in.items())
            {
                FieldPathScope scope(context, key);
                context.Error("not a stored field of this type");
            }
        }
        CallAfterDeserialize(record);
    }
}

template <class T>
void WriteFieldsOf(Object& object, Json& out, FieldContext& context)
{
    T& record = static_cast<T&>(object);
    if constexpr (HasFields<T>)
    {
        WriteRecord(record, out, context);
    }
    else
    {
        CallBeforeSerialize(record);
        out = Json::object();
    }
}
}  // namespace type_registry

template <class T>
bool TypeRegistry::RegisterComponent(std::string_view name)
{
    static_assert(std::is_base_of_v<Component, T>, "REGISTER_COMPONENT registers components");
    static_assert(!std::is_same_v<T, Transform>, "the Transform is part of every scene object");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered component must be default-constructible");
    return AddComponent(name, typeid(T), MakeComponentFactory<T>(), &type_registry::ReadFieldsOf<T>,
                        &type_registry::WriteFieldsOf<T>);
}

template <class T>
bool TypeRegistry::RegisterDataAsset(std::string_view name)
{
    static_assert(std::is_base_of_v<DataAsset, T>, "REGISTER_DATA_ASSET registers data assets");
    static_assert(!std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "a registered data asset must be default-constructible");
    return AddDataAsset(
        name, typeid(T), [] { return std::unique_ptr<DataAsset>(new T()); }, &type_registry::ReadFieldsOf<T>,
        &type_registry::WriteFieldsOf<T>);
}

}  // namespace engine

/// Registers a component type under its plain name; an expression, for a registration function.
#define REGISTER_COMPONENT(Type) \
    ::engine::TypeRegistry::RegisterComponent<Type>(::engine::TypeRegistry::PlainName(#Type))
/// Registers a data-asset type under its plain name (also its "full type name").
#define REGISTER_DATA_ASSET(Type) \
    ::engine::TypeRegistry::RegisterDataAsset<Type>(::engine::TypeRegistry::PlainName(#Type))
