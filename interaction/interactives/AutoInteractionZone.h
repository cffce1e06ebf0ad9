#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/activation/ActivatedBehaviour.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "interaction/interactives/InteractiveObject.h"
#include "splines/SplineMarker.h"
#include "splines/SplinePosition.h"

namespace holms
{
class StageTimeObjectController;

/// Uses its object whenever a watched controller crosses its marker, forwards or backwards, and nudges
/// that controller's clock by `timeOffset` in the direction of the crossing (so it does not sit on the
/// marker). The nudge happens even while the component is disabled; the use only while it is active
/// and enabled during play. Activated exactly while enabled.
class AutoInteractionZone : public ActivatedBehaviour, public IPlayModeBehaviour
{
public:
    /// A jump of more than this part of the spline in one update is a loop, not a crossing.
    static constexpr float kLoopParamJump = 0.6f;

    void Start() override;
    void PlayMode_Initialise() override {}
    void PlayMode_Link() override;
    /// Compares each watched controller's place with the last update's, in order, up to the first empty
    /// entry.
    void PlayMode_Update() override;

    void TriggerCrossingPoint(StageTimeObjectController* controller, float offset);

    template <class V>
    void Fields(V& v)
    {
        v("marker", marker);
        v("targetObject", targetObject);
        v("controllersOnSpline", controllersOnSpline);
        v("timeOffset", timeOffset);
        v("lerpTime", lerpTime);
    }

    engine::Ref<SplineMarker> marker;
    engine::Ref<InteractiveObject> targetObject;
    std::vector<engine::Ref<StageTimeObjectController>> controllersOnSpline;
    /// Each watched controller's place at the last update, in the order they were first seen.
    std::vector<std::pair<engine::Ref<StageTimeObjectController>, SplinePosition>> controllerTracking;
    /// Stage seconds added to (or taken from) the controller's clock at a crossing.
    float timeOffset = 0.05f;
    /// Seconds over which the controller catches up with the nudge.
    float lerpTime = 0.2f;
};

}  // namespace holms
