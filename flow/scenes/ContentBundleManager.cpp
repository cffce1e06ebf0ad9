#include "flow/scenes/ContentBundleManager.h"

#include "engine/core/Engine.h"

namespace holms
{
namespace
{
const int kResetHook = engine::Engine::AddResetHook(
    []
    {
        ContentBundleManager::m_AllowBundleUnloads = true;
        ContentBundleManager::OnAssetBundleLoaded.Clear();
    });
}  // namespace

int32_t ContentBundleManager::GetInProgressOperations()
{
    return 0;
}

float ContentBundleManager::EstimateFullProgress()
{
    // Nothing is ever in progress without bundles, and with nothing in progress the estimate is 0.
    return 0.0f;
}

LoadedAssetBundle* ContentBundleManager::GetLoadedAssetBundle(const std::string&)
{
    return nullptr;
}

}  // namespace holms
