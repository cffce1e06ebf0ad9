#pragma once

#include <vector>

#include "characters/ik/TandemHandHoldPositioner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "splines/SplineMarker.h"

namespace holms
{
class StageTimeController_Interaction;
class StageTimeObjectController;

/// Joins the two characters' hands through the stretches its markers cover: the hand weight is the
/// strength both characters share, and the hands let go while an interaction moves stage time away.
class TandemHandHoldController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    /// The least, over the followed controllers, of their strength in the markers (0 with none).
    float GetMinWeightFromAllControllers() const;
    /// The greatest strength any marker has at the controller's spline object.
    float GetMaxWeightForController(const StageTimeObjectController* controller) const;

    template <class V>
    void Fields(V& v)
    {
        v("handHolder", handHolder);
        v("splineAreas", splineAreas);
        v("controllersToFollow", controllersToFollow);
        v("modifyOffsetHack", modifyOffsetHack);
        v("interactionOffsetBlendTime", interactionOffsetBlendTime);
    }

    engine::Ref<TandemHandHoldPositioner> handHolder;
    std::vector<engine::Ref<SplineMarker>> splineAreas;
    /// The two characters.
    std::vector<engine::Ref<StageTimeObjectController>> controllersToFollow;
    /// Not read by code.
    engine::Vector3 modifyOffsetHack{0.2f, 0.0f, 0.0f};
    /// Stage seconds of interaction offset over which the hands let go.
    float interactionOffsetBlendTime = 0.2f;

private:
    void OnInteractionStarted(StageTimeController_Interaction* interaction);
    void OnInteractionUpdated(StageTimeController_Interaction* interaction);
    void OnInteractionFinished(StageTimeController_Interaction* interaction);
    void SetAllCharacterWeights(float weight);
};

}  // namespace holms
