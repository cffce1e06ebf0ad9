#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "interaction/triggers/SceneVolume.h"

namespace holms
{
class StageTimeObjectController;

/// Fires its character trigger, every play-mode frame, for the first controller inside the volume that
/// the trigger accepts; again each frame while that controller stays inside.
class SceneTriggerVolume : public SceneVolume, public IPlayModeBehaviour
{
public:
    void PlayMode_Initialise() override {}
    /// Takes every controller then recorded on any spline.
    void PlayMode_Link() override;
    void PlayMode_Update() override;

    template <class V>
    void Fields(V& v)
    {
        SceneVolume::Fields(v);
    }

    std::vector<engine::Ref<StageTimeObjectController>> controllers;
};

}  // namespace holms
