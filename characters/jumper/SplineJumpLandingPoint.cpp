/*
 * Generates the stage-time periods that bring a controller onto a landing point and away from it,
 * and picks the state list and rotation set for that point. An approach period ends at this
 * object's offset and records the object as its direction. The leaving period reads that direction
 * and the ending animation from the period before it, and becomes either a jump through the air or
 * an endless stop. Offsets and speeds are filled in before a duration is calculated from the
 * period.
 */
#include "characters/jumper/SplineJumpLandingPoint.h"

#include <limits>

#include "engine/spline/Spline.h"
#include "foundation/collections/ListAccess.h"
#include "splines/SplineObjectData.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
using Type = RotationData::Type;
}  // namespace

// The three sets agree at entries 0, 3 and 4. Entries 1, 5, 6 and 7 carry the set's own choice:
// the node here, OUT in OutRots and IN in InRots. Entry 2 is OUT in OutRots and IN in the other
// two.
const SplineJumpLandingPoint::Rotations SplineJumpLandingPoint::NodeRots{
    Type::RelativeToNodeIN,  Type::RelativeToNode, Type::RelativeToNodeIN, Type::RelativeToNodeOUT,
    Type::RelativeToNodeOUT, Type::RelativeToNode, Type::RelativeToNode,   Type::RelativeToNode};
const SplineJumpLandingPoint::Rotations SplineJumpLandingPoint::OutRots{
    Type::RelativeToNodeIN,  Type::RelativeToNodeOUT, Type::RelativeToNodeOUT, Type::RelativeToNodeOUT,
    Type::RelativeToNodeOUT, Type::RelativeToNodeOUT, Type::RelativeToNodeOUT, Type::RelativeToNodeOUT};
const SplineJumpLandingPoint::Rotations SplineJumpLandingPoint::InRots{
    Type::RelativeToNodeIN,  Type::RelativeToNodeIN, Type::RelativeToNodeIN, Type::RelativeToNodeOUT,
    Type::RelativeToNodeOUT, Type::RelativeToNodeIN, Type::RelativeToNodeIN, Type::RelativeToNodeIN};

float SplineJumpLandingPoint::SpeedOf(const StageTimeObjectController* controller, int32_t index) const
{
    const SplineObject* body = controller ? controller->splineObject() : nullptr;
    const SplineObjectData* data = body ? body->data() : nullptr;
    if (!data || data->movementSpeedValues.empty())
        return 0.0f;
    // An index beyond the table uses its nearest end: with speeds 2 and 5, index 4 gives 5.
    // Missing data or an empty table has already given 0.
    return ListUtils::GetClamped(data->movementSpeedValues, index);
}

StageTimePeriod SplineJumpLandingPoint::GenerateInitialPeriod(StageTimeObjectController* controller)
{
    StageTimePeriod period = StageTimeHold::GenerateInitialPeriod(controller);
    // Both ends get the first action's animation, or 0 without actions, so the initial period does
    // not change animation.
    const int32_t first = actionData.empty() ? 0 : actionData.front().animationIdentifier;
    period.initial.animationIdentifier = first;
    period.final.animationIdentifier = first;
    return period;
}

StageTimePeriod SplineJumpLandingPoint::GenerateApproachPeriod(const PeriodPointer& previous,
                                                               StageTimeObjectController* controller)
{
    StageTimePeriod period = previous.InitNextPeriod();
    period.final.offset = splineOffset();
    period.final.speed = SpeedOf(controller, landingMovement);
    period.final.movementSpeedIndex = landingMovement;
    period.final.time = period.initial.time + period.CalculateDuration();
    // The movement loop reaches its end on touchdown; the leaving period starts it again from 0.
    period.final.animationMovementLoopTime = 1.0f;
    period.final.rotation = RotationData(Type::RelativeToNodeIN, 0.0f);
    period.animationBlendCurve = GetBlendCurve(BlendCurve::EaseOut);
    // GenerateLeavingPeriod reads this back to learn whose leaveOffset the jump has to reach.
    period.direction.Reset(this);
    return period;
}

StageTimePeriod SplineJumpLandingPoint::GenerateLeavingPeriod(const PeriodPointer& previous,
                                                              StageTimeObjectController* controller)
{
    const StageTimePeriod last = previous.Current();
    StageTimePeriod period = previous.InitNextPeriod();
    period.initial.movementSpeedIndex = launchingMovement;
    period.initial.animationMovementLoopTime = 0.0f;
    const JumperData* jumper = jumperData.Get();
    const int32_t ended = last.final.animationIdentifier;
    // Without jumper data this is false and the jumper always leaves. It also guarantees that
    // jumper is not null where the stop below uses it.
    const bool endedIdle = jumper && (ended == jumper->deactivatedIdleAnim || ended == jumper->idleAnim);
    period.direction.Reset();
    if (!endedIdle)
    {
        const float air = SpeedOf(controller, airMovement);
        period.initial.animationIdentifier = 0;
        period.initial.speed = air;
        period.final.speed = air;
        period.final.movementSpeedIndex = airMovement;
        const StageTimeDirection* from = last.direction.Get();
        // The offset comes from the object the previous period was heading for, and from this one
        // only when that period had no direction.
        period.final.offset = from ? from->leaveOffset() : leaveOffset();
        period.final.time = period.initial.time + period.CalculateDuration();
        period.final.rotation = RotationData(Type::RelativeToSpline, 0.0f);
        period.final.animationMovementLoopTime = 1.0f;
        period.animationBlendCurve = GetBlendCurve(BlendCurve::EaseIn);
        return period;
    }
    // The jumper stays for good, switched off.
    period.final.speed = 0.0f;
    // The stop covers no distance at zero speed, so its end is set to the largest float instead of
    // being calculated.
    period.final.time = std::numeric_limits<float>::max();
    period.final.offset = period.initial.offset;
    period.final.rotation = period.initial.rotation;
    period.final.animationIdentifier = jumper->deactivatedIdleAnim;
    return period;
}

std::span<const int32_t> SplineJumpLandingPoint::GetStates() const
{
    if (const engine::SplineNode* landing = node.Get())
    {
        const engine::Spline* on = landing->GetDefaultSpline();
        // Only an open spline has a first and a last node to treat specially. A Bezier spline
        // counts as open here even with autoClose set.
        const bool open =
            on && (!on->autoClose || on->interpolationMode == engine::SplineInterpolationMode::Bezier);
        if (open && on->GetNodeCount() > 0)
        {
            // The ends are decided before HasIdle is asked, so startOrEndShouldIdle alone chooses
            // their list. The start is tested first, so the node of a one-node spline counts as a
            // start.
            if (on->GetNode(0) == landing)
                return startOrEndShouldIdle ? std::span<const int32_t>(StartIdleStates)
                                            : std::span<const int32_t>(PreActivationStates);
            if (on->GetNode(on->GetNodeCount() - 1) == landing)
                return startOrEndShouldIdle ? std::span<const int32_t>(EndIdleStates)
                                            : std::span<const int32_t>(FinalDeactivationStates);
        }
    }
    if (!HasIdle())
        return TransitStates;
    switch (timeToTurn)
    {
        case TurningPoint::PreIdle:
            return doDeactivatedIdle ? std::span<const int32_t>(DeactivatedIdleStatesPre)
                                     : std::span<const int32_t>(IdleStatesPre);
        case TurningPoint::OnDeactivate:
            // With a deactivated idle, OnDeactivate and OnActivate share the quick list. Without
            // one, OnDeactivate falls in with PreIdle and OnActivate with PostIdle.
            return doDeactivatedIdle ? std::span<const int32_t>(DeactivatedIdleStatesQuick)
                                     : std::span<const int32_t>(IdleStatesPre);
        case TurningPoint::OnActivate:
            return doDeactivatedIdle ? std::span<const int32_t>(DeactivatedIdleStatesQuick)
                                     : std::span<const int32_t>(IdleStatesPost);
        case TurningPoint::Default:
        case TurningPoint::PostIdle:
        default:
            return doDeactivatedIdle ? std::span<const int32_t>(DeactivatedIdleStatesPost)
                                     : std::span<const int32_t>(IdleStatesPost);
    }
}

// The parameter hides the member of the same name, so the result depends on the argument alone.
// PreIdle, PostIdle and Default all give NodeRots.
const SplineJumpLandingPoint::Rotations& SplineJumpLandingPoint::GetRotations(TurningPoint timeToTurn)
{
    switch (timeToTurn)
    {
        case TurningPoint::OnDeactivate:
            return OutRots;
        case TurningPoint::OnActivate:
            return InRots;
        default:
            return NodeRots;
    }
}

}  // namespace holms
