#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace holms
{
class LoadedAssetBundle;

/// Holds the listed bundles loaded for good: each time one of them arrives it takes one more reference
/// to it per listing, so that ordinary reference counting never releases it.
class KeepAssetBundlesLoaded : public engine::Behaviour
{
public:
    void Awake() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("bundlesToKeepLoaded", bundlesToKeepLoaded);
    }

    std::vector<std::string> bundlesToKeepLoaded;

private:
    void OnAssetBundleLoaded(std::string name, LoadedAssetBundle* bundle);
};

}  // namespace holms
