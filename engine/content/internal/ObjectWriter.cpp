/*
 * Turns live objects into JSON entries by walking each object tree twice. `Collect` has to run
 * first on every root to be written, because `WriteObject` takes its ids from that numbering and
 * `WriteTarget` uses it to tell inside references from outside ones. Writing the fields fills
 * `used` along the way, so `StripUnusedIds` belongs after the last entry is written: a later
 * object may still refer to an earlier one.
 */
#include "engine/content/internal/ObjectWriter.h"

#include <fmt/format.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::internal
{
namespace
{
const Quaternion kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// The context gets no services here, so this suits plain values such as vectors and rotations, not
// references.
template <class T>
void WriteMember(T value, Json& out)
{
    FieldErrors errors;
    FieldContext context(errors);
    WriteValue(value, out, context);
}

// An id that is missing or is no integer is left as it is.
void StripId(Json& entry, const std::set<int64_t>& used)
{
    const auto id = entry.find("id");
    if (id != entry.end() && id->is_number_integer() && !used.count(id->get<int64_t>()))
        entry.erase(id);
}
}  // namespace

ObjectWriter::ObjectWriter(std::string fileLabel, bool keepOutsideTargets)
    : problems(std::move(fileLabel)), keepOutside(keepOutsideTargets)
{
}

ObjectWriter::Key ObjectWriter::KeyOf(const Object& object)
{
    const ObjectId id = object.GetObjectId();
    return {id.index, id.generation};
}

// The counter runs on across calls, so several roots share one range of ids without clashes. A
// first root with a transform and one more component takes 1, 2 and 3, and its first child starts
// at 4.
void ObjectWriter::Collect(GameObject& root)
{
    ids[KeyOf(root)] = nextId++;
    for (int i = 0; i < root.GetComponentCount(); ++i)
        ids[KeyOf(*root.GetComponentAt(i))] = nextId++;
    Transform* transform = root.GetTransform();
    for (int i = 0; i < transform->GetChildCount(); ++i)
        Collect(*transform->GetChild(i)->GetGameObject());
}

int64_t ObjectWriter::IdOf(const Object& object) const
{
    const auto found = ids.find(KeyOf(object));
    // Numbering starts at 1, so 0 can stand for an object that was not collected.
    return found == ids.end() ? 0 : found->second;
}

Json ObjectWriter::WriteObject(GameObject& object)
{
    return WriteObject(object, "");
}

Json ObjectWriter::WriteObject(GameObject& object, const std::string& parentPath)
{
    // The path only names the object in problems: child "B" of root "A" is reported as "A/B".
    const std::string path = parentPath.empty() ? object.GetName() : parentPath + "/" + object.GetName();
    Json entry = Json::object();
    entry["id"] = IdOf(object);
    entry["name"] = object.GetName();
    if (!object.GetActiveSelf())
        entry["active"] = false;
    if (!object.CompareTag(GameObject::kUntagged))
        entry["tag"] = object.GetTag();
    if (object.GetLayer() != 0)
        entry["layer"] = object.GetLayer();

    // Values equal to the defaults are left out. The id is written in any case, so the member
    // stays until `StripUnusedIds` finds it empty.
    Transform& transform = *object.GetTransform();
    Json placement = Json::object();
    placement["id"] = IdOf(transform);
    if (transform.GetLocalPosition() != Vector3(0.0f))
        WriteMember(transform.GetLocalPosition(), placement["position"]);
    if (transform.GetLocalRotation() != kIdentity)
        WriteMember(transform.GetLocalRotation(), placement["rotation"]);
    if (transform.GetLocalScale() != Vector3(1.0f))
        WriteMember(transform.GetLocalScale(), placement["scale"]);
    entry["transform"] = std::move(placement);

    // Component 0 is the transform, already written above, so the loop starts at 1 and problems
    // count from there: component 3 is reported as components[2].
    Json components = Json::array();
    for (int i = 1; i < object.GetComponentCount(); ++i)
    {
        Component& component = *object.GetComponentAt(i);
        const TypeInfo* type = TypeRegistry::FindByType(typeid(component));
        if (!type || type->kind != TypeKind::Component)
        {
            problems.Report(path, fmt::format("components[{}]", i - 1),
                            fmt::format("the component type {} is not registered, so it is not written",
                                        reference_codec::TypeDisplayName(typeid(component))));
            continue;
        }
        Json item = Json::object();
        item["type"] = type->name;
        item["id"] = IdOf(component);
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component); behaviour && !behaviour->GetEnabled())
            item["enabled"] = false;
        FieldErrors errors;
        FieldContext context(errors);
        // Reference fields reach `WriteTarget` through these services.
        context.services = this;
        Json fields;
        type->writeFields(component, fields, context);
        problems.ReportFieldErrors(errors, path, type->name);
        if (fields.is_object() && !fields.empty())
            item["fields"] = std::move(fields);
        components.push_back(std::move(item));
    }
    if (!components.empty())
        entry["components"] = std::move(components);

    Transform* children = object.GetTransform();
    if (children->GetChildCount() > 0)
    {
        Json list = Json::array();
        for (int i = 0; i < children->GetChildCount(); ++i)
            list.push_back(WriteObject(*children->GetChild(i)->GetGameObject(), path));
        entry["children"] = std::move(list);
    }
    return entry;
}

void ObjectWriter::StripUnusedIds(Json& entry) const
{
    StripId(entry, used);
    if (auto transform = entry.find("transform"); transform != entry.end())
    {
        StripId(*transform, used);
        // A transform at its defaults held nothing but its id, so once that is gone the whole
        // member can go. Components keep their type and are never dropped.
        if (transform->empty())
            entry.erase(transform);
    }
    if (auto components = entry.find("components"); components != entry.end())
    {
        for (Json& component : *components)
            StripId(component, used);
    }
    if (auto children = entry.find("children"); children != entry.end())
    {
        for (Json& child : *children)
            StripUnusedIds(child);
    }
}

Object* ObjectWriter::ResolveId(int64_t, FieldContext& context)
{
    context.Error("references are not read while a file is written");
    return nullptr;
}

Object* ObjectWriter::ResolvePath(const std::string&, FieldContext& context)
{
    context.Error("references are not read while a file is written");
    return nullptr;
}

// The order of the cases matters: with `keepOutside`, an asset also becomes an extra id and never
// gets to `WriteAssetReference`.
void ObjectWriter::WriteTarget(const Object& target, Json& out, FieldContext& context)
{
    const Key key = KeyOf(target);
    if (const auto inside = ids.find(key); inside != ids.end())
    {
        out = inside->second;
        used.insert(inside->second);
        return;
    }
    if (keepOutside)
    {
        // `emplace` keeps an existing entry, so a target referred to twice has one id. After
        // collected ids 1 to 3, the first outside target gets 4, and a second reference to it
        // writes 4 again.
        auto [where, added] = outsideIds.emplace(key, 0);
        if (added)
        {
            where->second = nextId++;
            outsideTargets[where->second] = target.GetObjectId();
        }
        out = where->second;
        return;
    }
    if (WriteAssetReference(target, out))
        return;
    out = nullptr;
    context.Error(
        fmt::format("'{}' is neither part of this file nor an asset of the resource store, so the "
                    "reference is written as none",
                    target.GetName()));
}

}  // namespace engine::internal
