#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace holms
{
/// Switches scene objects on and off by the current graphics quality level, from its start on and at
/// every later quality change.
class EnableSceneObjectsOnGraphicsQuality : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    /// With the current level in `onGraphicsQuality`, the objects to enable become active and the ones to
    /// disable inactive; otherwise the other way round. The disable list goes last. Empty entries are
    /// skipped.
    void EnableOrDisableObjects();
    void HandleOnQualityLevelChanged() { EnableOrDisableObjects(); }

    template <class V>
    void Fields(V& v)
    {
        v("objectsToEnable", objectsToEnable);
        v("objectsToDisable", objectsToDisable);
        v("onGraphicsQuality", onGraphicsQuality);
    }

    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    /// `GraphicsQuality` numbers.
    std::vector<int32_t> onGraphicsQuality;

private:
    engine::Subscription qualityChanged;
};

}  // namespace holms
