#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "interaction/lightphobic/LightPhobicVisualControl.h"
#include "interaction/triggers/SceneGatedVolume.h"
#include "stagetime/objects/StageTimeBlocker.h"

namespace holms
{
/// A vine control that also blocks: with `blocksByDefault` it blocks while no light is near, without it
/// while light is near. A gated volume it closes by default takes its trigger's squish time as the
/// gates' stage-time offset.
class LightPhobicControlArea : public LightPhobicVisualControl
{
public:
    template <class V>
    void Fields(V& v)
    {
        LightPhobicVisualControl::Fields(v);
        v("blockArea", blockArea);
        v("blockers", blockers);
        v("activateWhenBlocked", activateWhenBlocked);
        v("deactivateWhenBlocked", deactivateWhenBlocked);
        v("blocksByDefault", blocksByDefault);
    }

    engine::Ref<SceneGatedVolume> blockArea;
    std::vector<engine::Ref<StageTimeBlocker>> blockers;
    std::vector<ActivatedSceneObject> activateWhenBlocked;
    std::vector<ActivatedSceneObject> deactivateWhenBlocked;
    bool blocksByDefault = false;

protected:
    void OnVinesUpdated(bool vinesActive) override;
};

}  // namespace holms
