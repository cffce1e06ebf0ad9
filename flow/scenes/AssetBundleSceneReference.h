#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "flow/scenes/SceneReference.h"

namespace holms
{
class LoadedAssetBundle;

/// A scene reference that also names the asset bundle that would carry the scene. Bundles are off in
/// this build (`ContentBundleManager::UseAssetBundles`), so every bundle operation is inert and scenes
/// load by name from the game's own scene list.
class AssetBundleSceneReference : public SceneReference
{
public:
    /// The bundle's name.
    std::string ToString() const override { return _assetBundleName; }

    const std::string& assetBundleName() const { return _assetBundleName; }
    /// Bundles are in use and a bundle is named.
    bool HasAssetBundle() const;
    /// The bundle manager's load of the bundle; null without bundles.
    std::shared_ptr<engine::AsyncOperation> LoadAssetBundle() const;
    /// Asks the bundle manager to release the bundle (with its dependencies when asked); nothing
    /// without bundles.
    void UnloadBundle(bool unloadDependencies) const;
    /// The bundle manager's record of the bundle, or null.
    LoadedAssetBundle* loadedBundle() const;
    /// A routine (host it on a behaviour) that loads the scene, from its bundle when bundles are in
    /// use, else by name, and ends once the engine's operation is done. It ends at once for a scene
    /// the engine cannot load (the engine reports it).
    engine::Routine LoadSceneBundleAsync(bool additive) const;

    template <class V>
    void Fields(V& v)
    {
        SceneReference::Fields(v);
        v("_assetBundleName", _assetBundleName);
    }

    std::string _assetBundleName;
};

}  // namespace holms
