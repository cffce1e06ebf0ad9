#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine
{
/// Something the resource store holds: a data asset, a blueprint or a text file. The store owns it; keep
/// a `Ref<T>` to it, which reads none once it is unloaded or destroyed (`Object::Destroy`,
/// `Resources::UnloadAsset`).
class Asset;

/// What a named part of an asset (`Asset::FindPart`) tells the content writer: the asset it belongs to.
class AssetPart
{
public:
    virtual ~AssetPart() = default;
    virtual const Asset* GetOwnerAsset() const = 0;
};

class Asset : public Object
{
public:
    /// The path the store loaded it from ("SingletonResources/DebugCamera"); empty for an instance made
    /// at run time.
    const std::string& GetResourcePath() const { return resourcePath; }

    /// The part of the asset with this name (an audio mixer's snapshots and groups), for content that
    /// refers to it as "<resource path>#<name>"; none for a name it lacks and for assets without parts.
    virtual Object* FindPart(const std::string& /*name*/) { return nullptr; }

protected:
    /// Retires the handle, then the store frees the asset (when it owns it).
    void DestroyNow() override;

private:
    friend class Resources;

    std::string resourcePath;
};

}  // namespace engine
