#pragma once

// Stored references to engine objects: a field `Ref<T>` (T an object, a component, an interface, a
// data asset, a blueprint) and lists of them (`std::vector<Ref<T>>`). One written form per target:
//
// | target                                           | written as                           |
// |--------------------------------------------------|--------------------------------------|
// | none (or an object that is gone)                 | null                                 |
// | a scene object or component of the same file     | its file-local id, a whole number: 7 |
// | an asset of the resource store                   | its resource path: "Settings/Camera" |
//
// Reading resolves ids against the objects and components of the file being read, and paths through
// the resource store. An id that names a scene object where the field wants a component takes that
// object's first component of the field's type; an id that names a component where the field wants a
// scene object takes the component's object. A reference that cannot be resolved (an unknown id or
// path, a path that leaves the content folder, a target of the wrong type) is reported and the field
// keeps its value.
//
// The file format lends the resolution through `ContentReferences` (FieldContext::services); without
// one (plain JSON records) a reference reads and writes only as null, and anything else is reported.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/content/FieldKinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine
{
/// What a content format provides to read and write references.
class ContentReferences : public FieldServices
{
public:
    /// The object or component with this file-local id; null (reported) when there is none.
    virtual Object* ResolveId(int64_t id, FieldContext& context) = 0;
    /// The asset at this resource path; null (reported) when there is none.
    virtual Object* ResolvePath(const std::string& path, FieldContext& context) = 0;
    /// Writes a reference to a live target (never null), reporting one the format cannot express.
    virtual void WriteTarget(const Object& target, Json& out, FieldContext& context) = 0;
};

namespace reference_codec
{
/// Reads a reference's text. False (reported) when it cannot be resolved; true otherwise, with
/// `target` null for a stored none.
bool ReadTarget(const Json& in, Object*& target, FieldContext& context);
void WriteTarget(const Object* target, Json& out, FieldContext& context);
/// Reports that the target is not of the expected type.
void ReportWrongTarget(const Object& target, const std::type_info& expected, FieldContext& context);
/// The registered name of a type, else its C++ name without namespaces.
std::string TypeDisplayName(const std::type_info& type);

template <class T>
T* Adapt(Object* target)
{
    if (T* typed = dynamic_cast<T*>(target))
        return typed;
    if constexpr (std::is_same_v<T, GameObject>)
    {
        if (auto* component = dynamic_cast<Component*>(target))
            return component->GetGameObject();
    }
    else
    {
        if (auto* object = dynamic_cast<GameObject*>(target))
            return object->GetComponent<T>();
    }
    return nullptr;
}

template <class T>
const Object* AsObject(const T* target)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return target;
    else
        return dynamic_cast<const Object*>(target);
}
}  // namespace reference_codec

template <class T>
struct FieldCodec<Ref<T>>
{
    static void Write(const Ref<T>& value, Json& out, FieldContext& context)
    {
        reference_codec::WriteTarget(reference_codec::AsObject(value.Get()), out, context);
    }
    static void Read(const Json& in, Ref<T>& value, FieldContext& context)
    {
        Object* target = nullptr;
        if (!reference_codec::ReadTarget(in, target, context))
            return;
        if (!target)
        {
            value = nullptr;
            return;
        }
        T* typed = reference_codec::Adapt<T>(target);
        if (!typed)
        {
            reference_codec::ReportWrongTarget(*target, typeid(T), context);
            return;
        }
        value = Ref<T>(typed);
    }
};

}  // namespace engine
