#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "stagetime/animation/SimpleStageTimeStateAnimator.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// The playground's state animator, chosen every frame by glitch time, a hold object, an activity
/// object and the act: each choice sets the animator's state, its clock and its start time.
class PlaygroundAnimatorToggle : public engine::Behaviour
{
public:
    struct StateData
    {
        /// The marker's stage time (never below 0) plus `timeOffset`; `timeOffset` alone without a
        /// marker.
        float GetTime() const;

        template <class V>
        void Fields(V& v)
        {
            v("startTime", startTime);
            v("timeOffset", timeOffset);
            v("animationIndex", animationIndex);
        }

        engine::Ref<StageTimeSyncMarker> startTime;
        float timeOffset = 0.0f;
        int32_t animationIndex = 0;
    };

    void Update() override;

    /// The state for now and the clock it runs on.
    const StateData& ChooseState(TimeType& clock) const;

    template <class V>
    void Fields(V& v)
    {
        v("stateAnimator", stateAnimator);
        v("activeSceneObjectTrigger", activeSceneObjectTrigger);
        v("holdObjectTrigger", holdObjectTrigger);
        v("preActiveState", preActiveState);
        v("holdState", holdState);
        v("act1ActiveState", act1ActiveState);
        v("act2ActiveState", act2ActiveState);
        v("glitchState", glitchState);
    }

    engine::Ref<SimpleStageTimeStateAnimator> stateAnimator;
    engine::Ref<engine::GameObject> activeSceneObjectTrigger;
    engine::Ref<engine::GameObject> holdObjectTrigger;
    StateData preActiveState;
    StateData holdState;
    StateData act1ActiveState;
    StateData act2ActiveState;
    StateData glitchState;
};

}  // namespace holms
