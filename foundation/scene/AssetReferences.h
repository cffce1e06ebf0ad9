#pragma once

// Ways of naming an asset besides a direct reference: by the editor's asset identity (resolved only by
// the editor; data in the game), and by a path in the resource store, loaded on demand.

#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/core/Ref.h"
#include "foundation/text/TypeName.h"

namespace holms
{
/// An asset by its editor GUID, tagged with the referenced type. `ObjectGUIDReference<>` is the untyped
/// base; `ObjectGUIDReference<T>` fixes the type (one name for both, as C++ cannot have a class and a
/// template of one name).
template <class T = void>
class ObjectGUIDReference;

template <>
class ObjectGUIDReference<void>
{
public:
    virtual ~ObjectGUIDReference() = default;

    template <class V>
    void Fields(V& v)
    {
        v("guid", guid);
        v("typeName", typeName);
    }

    std::string guid;
    std::string typeName;
    /// Not stored.
    std::type_index type{typeid(void)};
};

template <class T>
class ObjectGUIDReference : public ObjectGUIDReference<void>
{
public:
    ObjectGUIDReference()
    {
        type = std::type_index(typeid(T));
        typeName = TypeName<T>();
    }
};

/// An asset of type T by its path in the resource store.
template <class T>
class ResourceReference
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("resourceName", resourceName);
    }

    /// The loaded asset, possibly none; loads nothing.
    T* resource() const { return _resource.Get(); }

    void Load()
    {
        if (!_resource)
            _resource = engine::Resources::Load<T>(resourceName);
    }

    T* LoadResource()
    {
        Load();
        return _resource.Get();
    }

    void Unload()
    {
        if (T* loaded = _resource.Get())
            engine::Resources::UnloadAsset(loaded);
        _resource = nullptr;
    }

    std::string resourceName;

private:
    engine::Ref<T> _resource;
};

/// A blueprint of a scene object by resource path.
class SceneObjectResourceReference : public ResourceReference<engine::Blueprint>
{
};

/// An object inside an editor asset; the game keeps these as data only.
class IEditorPathReference
{
public:
    virtual ~IEditorPathReference() = default;
    /// The referenced type; none for the untyped base.
    virtual const std::type_info* GetReferenceType() const { return nullptr; }

    template <class V>
    void Fields(V& v)
    {
        v("guid", guid);
        v("fileID", fileID);
    }

    std::string guid;
    int64_t fileID = 0;
};

template <class T>
class EditorPathReference : public IEditorPathReference
{
public:
    const std::type_info* GetReferenceType() const override { return &typeid(T); }
};

}  // namespace holms
