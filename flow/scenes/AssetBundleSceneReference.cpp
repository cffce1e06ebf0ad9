/*
 * Loads a scene by name through a routine the caller hosts, while the bundle calls beside it do
 * nothing or defer to the bundle manager.
 */
#include "flow/scenes/AssetBundleSceneReference.h"

#include "engine/core/AsyncOperation.h"
#include "flow/scenes/ContentBundleManager.h"

namespace holms
{
namespace
{
// Takes the scene by value: the reference may live in an asset that goes away while the load runs.
engine::Routine LoadSceneByName(SceneReference scene, engine::LoadSceneMode mode)
{
    std::shared_ptr<engine::AsyncOperation> operation = scene.LoadAsync(mode);
    // No operation means the load could not begin, so the routine ends without waiting a frame.
    if (!operation)
        co_return;
    while (!operation->IsDone())
        co_await engine::NextFrame{};
}
}  // namespace

bool AssetBundleSceneReference::HasAssetBundle() const
{
    return ContentBundleManager::UseAssetBundles && !_assetBundleName.empty();
}

std::shared_ptr<engine::AsyncOperation> AssetBundleSceneReference::LoadAssetBundle() const
{
    return nullptr;
}

void AssetBundleSceneReference::UnloadBundle(bool) const {}

LoadedAssetBundle* AssetBundleSceneReference::loadedBundle() const
{
    return ContentBundleManager::GetLoadedAssetBundle(_assetBundleName);
}

engine::Routine AssetBundleSceneReference::LoadSceneBundleAsync(bool additive) const
{
    // Only the name and guid go into the copy. The routine then owns all it needs and never reads
    // this object again, even if it outlives it.
    SceneReference scene;
    scene.sceneName = sceneName;
    scene.guid = guid;
    return LoadSceneByName(std::move(scene),
                           additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
}

}  // namespace holms
