/*
 * Builds game objects from a parsed document in two passes. CreateRoots or CreateRoot makes the
 * objects, transforms and components, notes their ids in `ids` and queues each component's
 * "fields" in `pending`; ReadFields then fills those in, with the builder itself resolving the
 * references they hold. The order matters because a field may name an object that stands later in
 * the document. The queue points into the JSON, so the document must stay alive and unchanged
 * until ReadFields has run. Faulty entries are reported and left out while the rest goes on.
 */
#include "engine/content/internal/ObjectBuilder.h"

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine::internal
{
namespace
{
// Null means the member is absent; a member written as JSON null still gives a pointer, and its
// reader then has to judge the value. The pointer leads into `entry` and is good only as long as
// that is.
const Json* Member(const Json& entry, std::string_view name)
{
    const auto found = entry.find(name);
    return found == entry.end() ? nullptr : &*found;
}

// Set while content is refused objects for the world being full, so that a blueprint copied a million
// times says so once; cleared when an object is made again.
bool refusingObjects = false;

std::string Indexed(const std::string& where, size_t index)
{
    return fmt::format("{}[{}]", where, index);
}

// Reads one value of a fixed kind through its stored-field codec, reporting under `field`.
template <class T>
bool ReadMember(const Json& in, T& value, FileProblems& problems, const std::string& objectPath,
                const std::string& field)
{
    // Fresh errors for each value, so the result speaks for this value alone. Callers read into a
    // local and apply it only on true, which keeps a half-read value out of the object.
    FieldErrors errors;
    FieldContext context(errors);
    ReadValue(in, value, context);
    problems.ReportFieldErrors(errors, objectPath, field);
    return errors.Empty();
}
}  // namespace

ObjectBuilder::ObjectBuilder(std::string fileLabel, bool reportProblems)
    : problems(std::move(fileLabel), reportProblems)
{
}

void ObjectBuilder::CreateRoots(const Json& entries, Scene scene, const std::string& where)
{
    if (!entries.is_array())
    {
        problems.Report("", where,
                        fmt::format("expected an array of objects, found {}", JsonKindName(entries)));
        return;
    }
    // The result is not looked at: an entry that fails costs its own subtree, and its siblings are
    // still made. Places read "where[0]", "where[1]" and so on.
    for (size_t i = 0; i < entries.size(); ++i)
        CreateObject(entries[i], scene, nullptr, "", Indexed(where, i));
}

GameObject* ObjectBuilder::CreateRoot(const Json& entry, Scene scene, const std::string& where)
{
    return CreateObject(entry, scene, nullptr, "", where);
}

void ObjectBuilder::AddOutsideTarget(int64_t id, ObjectId target)
{
    // A later call with the same id replaces the earlier target. These must be added before
    // ReadFields, which is when ids are looked up.
    outside[id] = target;
}

// Makes one object and, by calling itself, its children. Null comes back only when the entry is no
// object or the world is full; a bad member is reported and the object is made without it. The
// children of a refused entry are never visited.
GameObject* ObjectBuilder::CreateObject(const Json& entry, Scene scene, GameObject* parent,
                                        const std::string& parentPath, const std::string& where)
{
    if (!entry.is_object())
    {
        problems.Report(parentPath, where,
                        fmt::format("expected an object entry, found {}", JsonKindName(entry)));
        return nullptr;
    }
    // Content that copies itself out (blueprints that each make ten of the next) would otherwise fill
    // the memory in a few frames, long before anything else stops it.
    if (Object::GetLiveCount() >= kMaxContentObjects)
    {
        // Logged whether or not this document reports its problems (a blueprint reports them on its
        // first copy only): this is no problem of the file but of how many copies were made.
        if (!refusingObjects)
            LogError(
                fmt::format("{}: '{}' is not made: the world holds {} objects and components, the most "
                            "that content may make; further objects are left out until some are gone",
                            problems.File(), parentPath.empty() ? where : parentPath + "/" + where,
                            Object::GetLiveCount()));
        refusingObjects = true;
        return nullptr;
    }
    refusingObjects = false;
    // The name is read by hand, before the object exists, because the object's own path is built
    // from it; a wrong kind is therefore reported under the parent's path, and the default name is
    // used.
    std::string name = "GameObject";
    if (const Json* named = Member(entry, "name"))
    {
        if (named->is_string())
            name = named->get<std::string>();
        else
            problems.Report(parentPath, JoinFieldPath(where, "name"),
                            fmt::format("expected a string, found {}", JsonKindName(*named)));
    }
    // A child is placed by its parent's transform; the scene is used directly only for roots.
    GameObject* object =
        parent ? GameObject::Create(name, parent->GetTransform()) : GameObject::Create(name, scene);
    // A "Door" under "House" gets the path "House/Door". Siblings of the same name share one path,
    // so it serves for messages and not for lookup.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

    problems.ReportUnknownMembers(
        entry, {"id", "name", "active", "tag", "layer", "transform", "components", "children"}, path, "");
    ReadId(entry, *object, path, "id");
    // Read here but applied only at the end, once components and children are in place.
    bool active = true;
    if (const Json* flag = Member(entry, "active"))
        ReadMember(*flag, active, problems, path, "active");
    if (const Json* tag = Member(entry, "tag"))
    {
        std::string text;
        // An empty tag means untagged and not a tag with an empty name. A tag that cannot be read
        // leaves the object's tag alone.
        if (ReadMember(*tag, text, problems, path, "tag"))
            object->SetTag(text.empty() ? std::string(GameObject::kUntagged) : text);
    }
    if (const Json* layer = Member(entry, "layer"))
    {
        int value = 0;
        if (ReadMember(*layer, value, problems, path, "layer"))
        {
            // kLayerCount itself is already out of range. A refused layer leaves the one the
            // object was created with.
            if (value < 0 || value >= GameObject::kLayerCount)
                problems.Report(path, "layer", fmt::format("{} is not a layer (0 to 31)", value));
            else
                object->SetLayer(value);
        }
    }
    if (const Json* transform = Member(entry, "transform"))
        ReadTransform(*transform, *object->GetTransform(), path);
    if (const Json* components = Member(entry, "components"))
        AddComponents(*components, *object, path);
    if (const Json* children = Member(entry, "children"))
    {
        if (!children->is_array())
        {
            problems.Report(path, "children",
                            fmt::format("expected an array of objects, found {}", JsonKindName(*children)));
        }
        else
        {
            for (size_t i = 0; i < children->size(); ++i)
                CreateObject((*children)[i], scene, object, path, Indexed("children", i));
        }
    }
    // Last, so that the children exist; the object is dormant, so nothing is told yet.
    object->SetActive(active);
    return object;
}

void ObjectBuilder::ReadId(const Json& entry, const Object& target, const std::string& objectPath,
                           const std::string& field)
{
    const Json* id = Member(entry, "id");
    if (!id)
        return;
    // Objects, transforms and components of a document share one set of ids, so an object and its
    // own transform may not both use 7. An id that cannot be read is reported and not entered, and
    // references to it then fail in ResolveId.
    int64_t value = 0;
    if (!ReadMember(*id, value, problems, objectPath, field))
        return;
    // emplace does not overwrite, so the first holder keeps the id. An ObjectId is stored instead
    // of a pointer, so that a target destroyed in the meantime is noticed when it is resolved.
    const auto [where, added] = ids.emplace(value, target.GetObjectId());
    if (!added)
        problems.Report(
            objectPath, field,
            fmt::format("the id {} is used twice in this file; references to it name the first", value));
}

void ObjectBuilder::ReadTransform(const Json& entry, Transform& transform, const std::string& objectPath)
{
    if (!entry.is_object())
    {
        problems.Report(objectPath, "transform",
                        fmt::format("expected an object, found {}", JsonKindName(entry)));
        return;
    }
    problems.ReportUnknownMembers(entry, {"id", "position", "rotation", "scale"}, objectPath, "transform");
    ReadId(entry, transform, objectPath, "transform.id");
    if (const Json* position = Member(entry, "position"))
    {
        // Each part starts from the transform's present local value and is set only when it reads
        // without error, so a bad rotation does not cost the position or the scale.
        Vector3 value = transform.GetLocalPosition();
        if (ReadMember(*position, value, problems, objectPath, "transform.position"))
            transform.SetLocalPosition(value);
    }
    if (const Json* rotation = Member(entry, "rotation"))
    {
        Quaternion value = transform.GetLocalRotation();
        if (ReadMember(*rotation, value, problems, objectPath, "transform.rotation"))
            transform.SetLocalRotation(value);
    }
    if (const Json* scale = Member(entry, "scale"))
    {
        Vector3 value = transform.GetLocalScale();
        if (ReadMember(*scale, value, problems, objectPath, "transform.scale"))
            transform.SetLocalScale(value);
    }
}

// Adds the components in list order. An entry that cannot be used is reported and skipped, and the
// later ones keep their own index in messages: after a bad components[0], the next is still
// components[1].
void ObjectBuilder::AddComponents(const Json& list, GameObject& object, const std::string& objectPath)
{
    if (!list.is_array())
    {
        problems.Report(objectPath, "components",
                        fmt::format("expected an array of components, found {}", JsonKindName(list)));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i)
    {
        const Json& entry = list[i];
        const std::string where = Indexed("components", i);
        if (!entry.is_object())
        {
            problems.Report(objectPath, where,
                            fmt::format("expected a component entry, found {}", JsonKindName(entry)));
            continue;
        }
        const Json* typeName = Member(entry, "type");
        if (!typeName || !typeName->is_string())
        {
            problems.Report(objectPath, JoinFieldPath(where, "type"),
                            "a component names its type in \"type\"");
            continue;
        }
        // A reference into the document, without a copy; get_ref needs the string kind tested just
        // above.
        const std::string& name = typeName->get_ref<const std::string&>();
        const TypeInfo* type = TypeRegistry::FindComponent(name);
        if (!type)
        {
            // "Transform" gets its own message because the object already has one, and its
            // placement belongs in a different member.
            const std::string why = name == "Transform"
                                        ? "every object has its Transform; give its placement in "
                                          "the object's \"transform\""
                                        : fmt::format("'{}' is not a component type", name);
            problems.Report(objectPath, JoinFieldPath(where, "type"), why);
            continue;
        }
        problems.ReportUnknownMembers(entry, {"type", "id", "enabled", "fields"}, objectPath, where);
        Component* component = object.AddComponent(type->componentFactory);
        // Without a component there is nothing to give an id, an enabled flag or fields, so the
        // rest of the entry is skipped.
        if (!component)
            continue;
        ReadId(entry, *component, objectPath, JoinFieldPath(where, "id"));
        if (const Json* enabled = Member(entry, "enabled"))
        {
            bool value = true;
            // Only a Behaviour can be switched off; for another component the flag is reported and
            // the component stays.
            auto* behaviour = dynamic_cast<Behaviour*>(component);
            if (!behaviour)
                problems.Report(objectPath, JoinFieldPath(where, "enabled"),
                                fmt::format("a {} has no enabled flag", name));
            else if (ReadMember(*enabled, value, problems, objectPath, JoinFieldPath(where, "enabled")))
                behaviour->SetEnabled(value);
        }
        // Queued instead of read, since these fields may refer to ids that have not been entered
        // yet. Only the address of the JSON is kept.
        if (const Json* fields = Member(entry, "fields"))
            pending.push_back(PendingFields{component->GetObjectId(), type, fields, objectPath});
    }
}

void ObjectBuilder::ReadFields()
{
    // By index: an after-load hook could make objects that are not part of this document, never
    // entries of this list, but the list is not walked by iterator all the same.
    for (size_t i = 0; i < pending.size(); ++i)
    {
        const PendingFields& item = pending[i];
        // The component may have been destroyed since it was queued, for instance by the hook of
        // an earlier one; its fields are then dropped without a report.
        Object* component = Object::Resolve(item.component);
        if (!component)
            continue;
        FieldErrors errors;
        FieldContext context(errors);
        context.reportUnknownMembers = true;
        // Sends the references met while reading back to this builder, to ResolveId and
        // ResolvePath.
        context.services = this;
        item.type->readFields(*component, *item.fields, context);
        // The type's name is the prefix, so an error at "openTime" in a Door reads
        // "Door.openTime".
        problems.ReportFieldErrors(errors, item.objectPath, item.type->name);
    }
    // Makes a second call read nothing twice. The ids stay known for objects created afterwards.
    pending.clear();
}

Object* ObjectBuilder::ResolveId(int64_t id, FieldContext& context)
{
    // The document's own ids come first, so an outside target with the same number is hidden by
    // them.
    auto found = ids.find(id);
    if (found == ids.end())
    {
        found = outside.find(id);
        if (found == outside.end())
        {
            context.Error(fmt::format("no object or component of this file has the id {}", id));
            return nullptr;
        }
    }
    // An id can be known while its object no longer exists; that gets its own message and also
    // gives null.
    Object* target = Object::Resolve(found->second);
    if (!target)
        context.Error(fmt::format("the object with the id {} is gone", id));
    return target;
}

Object* ObjectBuilder::ResolvePath(const std::string& path, FieldContext& context)
{
    return ResolveAssetReference(path, context);
}

void ObjectBuilder::WriteTarget(const Object&, Json& out, FieldContext& context)
{
    // Null gives `out` a definite value besides the error, as this builder serves reading only.
    out = nullptr;
    context.Error("references are not written while a file is read");
}

}  // namespace engine::internal
