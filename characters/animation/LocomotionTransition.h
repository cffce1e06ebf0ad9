#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/content/FieldBounds.h"
#include "engine/curve/AnimationCurve.h"
#include "splines/RotationData.h"
#include "stagetime/characters/CharacterActionAnimationPair.h"
#include "stagetime/characters/CharacterData.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace engine
{
class SplineNode;
}

namespace holms
{
/// A one-off movement clip on the way, such as a step up or a turn into a doorway: the character walks
/// up to the clip's entry, plays the clip blended with a walk cycle from entry to exit, and walks on at
/// the exit speed. A transition in ends its clip at the direction's position; a transition out starts
/// it there.
class LocomotionTransition : public StageTimeDirection
{
public:
    enum class TransitionPlacement : int32_t
    {
        TransitionIn = 0,
        TransitionOut = 1,
    };

    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                               StageTimeObjectController* controller) override;
    /// The entry offset less the approach distance, not below 0.
    float approachOffset() const override;
    /// The exit offset plus the leave distance, not beyond the spline's end.
    float leaveOffset() const override;

    bool IsTransitionIn() const { return transition == TransitionPlacement::TransitionIn; }
    /// The spline distance the clip covers: the length of its action offset when that is not zero, else
    /// its movement distance.
    float animationDistance() const;
    /// The node `nodeCountToInclude` nodes on from `relativeToNode` along the direction's spline (back
    /// for a transition in); null without `relativeToNode` or past the spline's ends.
    engine::SplineNode* controlNode() const;
    SplinePosition entryPosition() const;
    SplinePosition exitPosition() const;
    /// The clip's entry in its character's table (the empty entry when that character or clip is
    /// missing).
    CharacterData::AnimationData GetAnimationData(StageTimeObjectController* controller) const;
    float CalculateSpeedForSplineObject(const SplineObject* splineObject, int32_t movementSpeedIndex) const;

    template <class V>
    void Fields(V& v)
    {
        StageTimeDirection::Fields(v);
        v("approachMovement", approachMovement);
        v("exitMovement", exitMovement);
        v("exitSpeedAdjustment", exitSpeedAdjustment);
        v("blendMovementIndex", blendMovementIndex);
        v("blendFromSpeed", blendFromSpeed);
        v("transition", transition);
        v("overrideRootMotion", overrideRootMotion);
        v("rootMotion", rootMotion);
        v("overrideAnimationBlend", overrideAnimationBlend);
        v("animBlendCurve", animBlendCurve);
        v("motionAnim", motionAnim);
        v("rotationData", rotationData);
        v("nodeCountToInclude", nodeCountToInclude);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("nodeCountToInclude", nodeCountToInclude, 0, kMaxNodes);
    }
    /// Past any spline's node count (the offset is added to a node's index).
    static constexpr int32_t kMaxNodes = 100000;

    /// Speed index reached on arrival.
    int32_t approachMovement = 1;
    /// Speed index on leaving, times (1 + `exitSpeedAdjustment`).
    int32_t exitMovement = 1;
    float exitSpeedAdjustment = 0.0f;
    /// The walking speed that the clip blends with.
    int32_t blendMovementIndex = 0;
    /// The speed at the walking end of the blend; not above 0 means the speed of `blendMovementIndex`.
    float blendFromSpeed = -1.0f;
    TransitionPlacement transition = TransitionPlacement::TransitionIn;
    /// Editor data: the clip's own root-motion flag and curve shape the periods.
    bool overrideRootMotion = false;
    engine::AnimationCurve rootMotion;
    /// When set, `animBlendCurve` blends the clip period instead of the standard ease.
    bool overrideAnimationBlend = false;
    engine::AnimationCurve animBlendCurve;
    CharacterActionAnimationPair motionAnim;
    /// The facing given to the moments at the transition.
    RotationData rotationData;
    int32_t nodeCountToInclude = 1;

private:
    float BlendSpeed(const SplineObject* splineObject) const;
    int32_t WalkCycle(StageTimeObjectController* controller, int32_t movementSpeedIndex) const;
};

ENUM_NAMES(LocomotionTransition::TransitionPlacement, TransitionIn, TransitionOut)

}  // namespace holms
