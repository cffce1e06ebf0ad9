#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "interaction/ActivatedSceneObject.h"
#include "stagetime/StageTimeBlocker.h"

namespace holms
{
/// What light-phobic vines block while they block: stage-time blockers switched on and activation
/// targets driven.
struct LightPhobicBlocking
{
    /// Every blocker's activation and every target of `activate` become `blocked`, every target of
    /// `deactivate` its opposite; missing entries are skipped.
    static void Apply(bool blocked, const std::vector<engine::Ref<StageTimeBlocker>>& blockers,
                      const std::vector<ActivatedSceneObject>& activate,
                      const std::vector<ActivatedSceneObject>* deactivate = nullptr);
};

}  // namespace holms
