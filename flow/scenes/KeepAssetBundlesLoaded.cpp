/*
 * Listens for bundle arrivals from Awake until OnDestroy and raises the reference count of listed
 * ones; a bundle that arrived earlier gains nothing.
 */
#include "flow/scenes/KeepAssetBundlesLoaded.h"

#include "flow/scenes/ContentBundleManager.h"

namespace holms
{
void KeepAssetBundlesLoaded::Awake()
{
    ContentBundleManager::OnAssetBundleLoaded.Add(this, &KeepAssetBundlesLoaded::OnAssetBundleLoaded);
}

void KeepAssetBundlesLoaded::OnDestroy()
{
    ContentBundleManager::OnAssetBundleLoaded.Remove(this, &KeepAssetBundlesLoaded::OnAssetBundleLoaded);
}

void KeepAssetBundlesLoaded::OnAssetBundleLoaded(std::string name, LoadedAssetBundle* bundle)
{
    if (!bundle)
        return;
    // The loop runs on after a match: a name listed twice adds two.
    for (const std::string& kept : bundlesToKeepLoaded)
    {
        if (kept == name)
            ++bundle->m_ReferencedCount;
    }
}

}  // namespace holms
