#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "splines/RotationData.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"
#include "stagetime/holds/StageTimeSyncMarker.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
/// The direction at which an object decelerates to a stop, performs its actions on the spot (each an
/// animation for a duration, or until a sync marker's time) and accelerates away again. Every period is
/// a function of stage time, so scrubbing back through a hold replays its actions in reverse.
///
/// A controller that walks in gets: its own run-up to `approachOffset` (tagged with the hold), the
/// approach, one period per action and the leaving period. One that spawns on the hold starts with
/// action 0 and goes on from action 1.
class StageTimeHold : public StageTimeDirection
{
public:
    enum class BlendCurve : int32_t
    {
        ONE = 0,
        EaseOut = 1,
        EaseIn = 2,
        Linear = 3,
        ZERO = 4,
        EaseInOut = 5,
        /// The quick-in curve, blending from the action's own animation to itself.
        ForceBlend = 6,
    };

    enum class ActionType : int32_t
    {
        OnTheSpot = 0,
        WaitForSync = 1,
    };

    class ActionData
    {
    public:
        ActionData() = default;
        ActionData(int32_t animation, float actionDuration, RotationData::Type rotationType,
                   float rotationValue)
            : animationIdentifier(animation),
              duration(actionDuration),
              rotationData(rotationType, rotationValue)
        {
        }

        ActionType actionType() const
        {
            return syncronizationMarker ? ActionType::WaitForSync : ActionType::OnTheSpot;
        }

        /// "[{0} {1}]": the animation identifier and the duration.
        std::string ToString() const;
        /// The same, with the animation's name when the controller's character knows it.
        std::string ToString(StageTimeObjectController* controller) const;

        /// Both absent, or every field equal (floats within 1e-5) and the same marker.
        static bool AreEquivalent(const ActionData* a, const ActionData* b);

        template <class V>
        void Fields(V& v)
        {
            v("animationIdentifier", animationIdentifier);
            v("duration", duration);
            v("rotationData", rotationData);
            v("syncronizationMarker", syncronizationMarker);
            v("blendingCurve", blendingCurve);
            v("animEndLoopTime", animEndLoopTime);
        }

        int32_t animationIdentifier = 0;
        /// Stage seconds, when no marker is set.
        float duration = 0.0f;
        RotationData rotationData;
        /// When set, the action lasts until this marker's stage time.
        engine::Ref<StageTimeSyncMarker> syncronizationMarker;
        BlendCurve blendingCurve = BlendCurve::ONE;
        /// At least 0: the animation's loop time at the action's end.
        float animEndLoopTime = -1.0f;
    };

    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;
    /// From the end of the run-up, a uniform deceleration to a stop at the hold.
    virtual StageTimePeriod GenerateApproachPeriod(const PeriodPointer& previous,
                                                   StageTimeObjectController* controller);
    /// From the end of the last action, back up to the speed of before the hold (or an override) over
    /// the leave distance; for good, when nothing lies beyond the hold.
    virtual StageTimePeriod GenerateLeavingPeriod(const PeriodPointer& previous,
                                                  StageTimeObjectController* controller);
    /// The standing period of one action after `previous`.
    StageTimePeriod GenerateHoldAction(const StageTimePeriod& previous, StageTimeObjectController* controller,
                                       const ActionData& action);
    /// The shared curve of the value; `ForceBlend` gives the quick-in curve.
    static const std::shared_ptr<const engine::AnimationCurve>& GetBlendCurve(BlendCurve blendCurve);

    template <class V>
    void Fields(V& v)
    {
        StageTimeDirection::Fields(v);
        v("actionData", actionData);
        v("overrideFirstIdle", overrideFirstIdle);
        v("approachRotation", approachRotation);
        v("exitSpeedStartAnimLoopOn", exitSpeedStartAnimLoopOn);
        v("overrideExitSpeed", overrideExitSpeed);
        v("overrideExitSpeedIndex", overrideExitSpeedIndex);
        v("overrideExitSpeedAdjustment", overrideExitSpeedAdjustment);
    }

    std::vector<ActionData> actionData;
    /// Per character, the animation to arrive in.
    std::vector<CharacterActionAnimationPair> overrideFirstIdle;
    RotationData approachRotation;
    /// At least 0: the loop time at which the leaving movement's animation starts.
    float exitSpeedStartAnimLoopOn = -1.0f;
    bool overrideExitSpeed = false;
    int32_t overrideExitSpeedIndex = 1;
    /// Relative change of the override speed: speed × (1 + adjustment).
    float overrideExitSpeedAdjustment = 0.0f;
};

ENUM_NAMES(StageTimeHold::BlendCurve, ONE, EaseOut, EaseIn, Linear, ZERO, EaseInOut, ForceBlend)
ENUM_NAMES(StageTimeHold::ActionType, OnTheSpot, WaitForSync)

}  // namespace holms
