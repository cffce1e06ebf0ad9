#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine
{
/// Something the resource store holds: a data asset, a blueprint or a text file. The store owns it; keep
/// a `Ref<T>` to it, which reads none once it is unloaded or destroyed (`Object::Destroy`,
/// `Resources::UnloadAsset`).
class Asset : public Object
{
public:
    /// The path the store loaded it from ("SingletonResources/DebugCamera"); empty for an instance made
    /// at run time.
    const std::string& GetResourcePath() const { return resourcePath; }

protected:
    /// Retires the handle, then the store frees the asset (when it owns it).
    void DestroyNow() override;

private:
    friend class Resources;

    std::string resourcePath;
};

}  // namespace engine
