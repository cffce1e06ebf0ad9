#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
class LightPhobicVisualControl;

/// Blocks by another control's vines, as a control area does by its own.
class LightPhobicBlockControl : public engine::Behaviour
{
public:
    void Update() override;

    /// False while not active and enabled, else the visual controller's answer (false without one).
    bool VinesAreActive() const;

    template <class V>
    void Fields(V& v)
    {
        v("visualController", visualController);
        v("blockArea", blockArea);
        v("blockers", blockers);
        v("activateWhenBlocked", activateWhenBlocked);
        v("blocksByDefault", blocksByDefault);
    }

    engine::Ref<LightPhobicVisualControl> visualController;
    engine::Ref<SceneGatedVolume> blockArea;
    std::vector<engine::Ref<StageTimeBlocker>> blockers;
    std::vector<ActivatedSceneObject> activateWhenBlocked;
    bool blocksByDefault = false;
};

}  // namespace holms
