#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
/// What light-phobic vines block while they block: stage-time blockers switched on, activation targets
/// driven and a gated volume closed.
struct LightPhobicBlocking
{
    /// Every blocker's activation and every target of `activate` become `blocked`, every target of
    /// `deactivate` its opposite, and the gated volume (when there is one) blocks by `blocked`; missing
    /// entries are skipped.
    static void Apply(bool blocked, const std::vector<engine::Ref<StageTimeBlocker>>& blockers,
                      const std::vector<ActivatedSceneObject>& activate,
                      const std::vector<ActivatedSceneObject>* deactivate, SceneGatedVolume* blockArea);
};

}  // namespace holms
