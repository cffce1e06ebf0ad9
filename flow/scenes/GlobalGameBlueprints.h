#pragma once

#include <vector>

#include "engine/content/Blueprint.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/SingletonDataAsset.h"

namespace holms
{
/// The objects that live for the whole run, made from their blueprints once at launch, right after the
/// first scene has loaded and before its objects start (`CreateBlueprintsOnLoad`, a start-up hook).
class GlobalGameBlueprints : public SingletonDataAsset<GlobalGameBlueprints>
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("createBlueprintOnLoad", createBlueprintOnLoad);
    }

    /// Instantiates every listed blueprint and keeps it across scene loads; nothing without the asset.
    static void CreateBlueprintsOnLoad();

    std::vector<engine::Ref<engine::Blueprint>> createBlueprintOnLoad;
};

}  // namespace holms
