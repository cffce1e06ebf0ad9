#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "flow/scenes/AssetBundleSceneReference.h"

namespace holms
{
/// Loads a scene through the loading screen a while after it starts (scaled game time).
class LoadToScene : public engine::Behaviour
{
public:
    void Start() override;

    template <class V>
    void Fields(V& v)
    {
        v("delay", delay);
        v("scene", scene);
    }

    float delay = 0.0f;
    AssetBundleSceneReference scene;

private:
    engine::Routine LoadAfterDelay();
};

}  // namespace holms
