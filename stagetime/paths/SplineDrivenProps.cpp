/*
 * Runs the components that tie props to splines. The activators measure controllers against a
 * marker, mostly through StrengthOf, and switch their targets from the result; the landing point
 * turns a controller's offset into an animator integer. The placing components go the other way,
 * reading points and orientations from a spline to set transforms, bones or spline objects.
 * Missing references mostly lead to an early return or a neutral value, so partly filled
 * components do nothing or count as outside.
 */
#include "stagetime/paths/SplineDrivenProps.h"

#include "engine/math/QuaternionMath.h"
#include "foundation/math/MathUtils.h"
#include "foundation/scene/AnimationUtils.h"
#include "splines/SplinePositionUtils.h"
#include "stagetime/paths/SplineNetworkManager.h"
#include "stagetime/paths/SplineObjectUtils.h"

namespace holms
{
namespace
{
// Zone strength from which an object counts as fully inside: 0.9995 passes, 0.99 does not.
constexpr float kFullyInside = 0.999f;

float StrengthOf(const SplineMarker* zone, const StageTimeObjectController* controller)
{
    const SplineObject* object = controller ? controller->splineObject() : nullptr;
    // A missing zone, controller or spline object gives 0, which is below kFullyInside and so
    // reads as outside.
    return zone && object ? zone->GetStrengthOfObject(object) : 0.0f;
}
}  // namespace

void SplineObjectActivationArea::Update()
{
    isInsideZone(StrengthOf(zone.Get(), controller.Get()) >= kFullyInside);
}

void SplineObjectActivationArea::isInsideZone(bool value)
{
    // The remembered value starts as false, so a controller that begins outside causes no call;
    // the target keeps its own state until the first entry.
    if (value == _wasInsideZone)
        return;
    go.SetIsActivated(action == Action::EnableInside ? value : !value);
    _wasInsideZone = value;
}

void SplinePositionSceneObjectActivator::Update()
{
    SplineObject* placed = marker.Get();
    StageTimeObjectController* watched = controller.Get();
    engine::GameObject* target = activateTarget.Get();
    if (!placed || !watched || !target)
        return;
    const SplineMarker* zone = dynamic_cast<const SplineMarker*>(placed);
    const SplineObject* object = watched->splineObject();
    bool active = false;
    switch (test)
    {
        case Test::AfterMarker:
            active = SplineObjectUtils::IsAfterSplinePosition(watched, placed->splinePosition());
            break;
        case Test::BeforeMarker:
            // The exact negation of AfterMarker, so at any position one of the two tests holds and
            // never both.
            active = !SplineObjectUtils::IsAfterSplinePosition(watched, placed->splinePosition());
            break;
        // The two zone tests need a marker; with another kind of spline object they count as outside.
        case Test::InsideMarker:
            active = zone && object && zone->IsInRange(object);
            break;
        case Test::InsideHotZone:
            active = zone && object && zone->GetStrengthOfObject(object) >= kFullyInside;
            break;
        default:
            // An unknown test value leaves the target as it is instead of switching it off.
            return;
    }
    target->SetActive(active);
}

bool SplineProximityActivator::IsPresent() const
{
    for (const engine::Ref<StageTimeObjectController>& controller : controllers)
        if (controller && StrengthOf(zone.Get(), controller.Get()) >= kFullyInside)
            return true;
    return false;
}

void SplineProximityActivator::Update()
{
    const bool present = IsPresent();
    // The XOR works as "present equals turnOnWhenPresent": with a controller present, an entry set
    // to true gets true and one set to false gets false; with none present, both results flip.
    for (const Activations& activation : activations)
        if (activation.go.activated())
            activation.go.SetIsActivated(MathUtils::XOR(activation.turnOnWhenPresent, !present));
}

TimeType SplinePositionActivator::GetTimeType() const
{
    const StageTimeObjectController* owner = syncPoint.controller.Get();
    return owner ? owner->GetTimeType() : TimeType::StageTime;
}

float SplinePositionActivator::GetTimeOfCrossing() const
{
    if (!syncPoint.controller)
        return 0.0f;
    const float time = syncPoint.CalculateStageTime();
    // Negative results become 0, so callers never receive a time below zero.
    return time >= 0.0f ? time : 0.0f;
}

int32_t AnimatedLandingPoint::DetermineState() const
{
    const StageTimeDirection* point = landingPoint.Get();
    if (!point)
        return -1;
    for (const engine::Ref<StageTimeObjectController>& controller :
         SplineNetworkManager::GetControllersOnSpline(point->spline()))
    {
        const SplineObject* object = controller ? controller->splineObject() : nullptr;
        if (!object)
            continue;
        const float offset = object->splineOffset();
        // The first controller with a spline object decides the result; later ones are not looked
        // at. With an approach offset of 4 and a leave offset of 6, offset 3 gives -1, 4 gives 0
        // and 6 gives 1.
        if (offset < point->approachOffset())
            return -1;
        return offset >= point->leaveOffset() ? 1 : 0;
    }
    return -1;
}

void AnimatedLandingPoint::currentState(int32_t value)
{
    // Stored even when the animator cannot take it; as Update repeats the call each frame, the
    // parameter catches up once the animator is enabled and active.
    _state = value;
    engine::Animator* target = animator.Get();
    if (target && visitedState != 0 && target->GetEnabled() &&
        target->GetGameObject()->GetActiveInHierarchy())
        target->SetInteger(visitedState, value);
}

void BoneSplineMapping::ResetTransforms()
{
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. The last bone
    // is left alone, as in FitBonesOnSpline.
    for (size_t i = 0; i + 1 < txList.size(); ++i)
        if (engine::Transform* bone = txList[i].Get())
            bone->SetLocalRotation(engine::QuaternionIdentity());
}

void BoneSplineMapping::FitBonesOnSpline()
{
    engine::Spline* path = spline.Get();
    if (!path)
        return;
    // Parent first matters: turning a bone moves those below it, so each position must be read
    // after its parents are turned. The last entry only gives its predecessor a length and is not
    // turned itself.
    for (size_t i = 0; i + 1 < txList.size(); ++i)
    {
        engine::Transform* bone = txList[i].Get();
        engine::Transform* next = txList[i + 1].Get();
        if (!bone || !next)
            continue;
        const float length = glm::length(next->GetLocalPosition());
        const SplinePosition here = SplineObjectUtils::GetClosestSplinePosition(path, bone->GetPosition());
        // The target lies one bone length, scaled by distanceAhead, further along the spline:
        // length 0.5 with a factor of 2 looks 1 unit ahead.
        const SplinePosition ahead = SplinePositionUtils::AddOffset(here, length * distanceAhead);
        const engine::Vector3 along = ahead.GetPosition() - here.GetPosition();
        const engine::Vector3 current = bone->GetRotation() * axis;
        // The correction is a world-space rotation, so it multiplies from the left, on top of the
        // bone's current rotation.
        bone->SetRotation(engine::QuaternionFromToRotation(current, along) * bone->GetRotation());
    }
}

void SetSplinePosition::Update()
{
    if (engine::Spline* target = spline.Get())
        SetPositionOnSpline(target, normalisedPosOnSpline);
}

void SetSplinePosition::SetPositionOnSpline(engine::Spline* target, float param)
{
    // Kept even when null, so Update goes on with the last values given, and a null target stops
    // the pinning.
    spline = target;
    normalisedPosOnSpline = param;
    if (!target)
        return;
    GetTransform()->SetPosition(target->GetPointAtParam(param) + offsetFromSpline);
    GetTransform()->SetRotation(axisMask.Convert(target->GetOrientationAtParam(param)));
}

void SetSplineObjectPosition::Update()
{
    // Uses the object's own spline, so an object moved to another spline is held at the same param
    // there.
    if (SplineObject* object = splineObject.Get())
        object->SetSplinePosition(SplinePosition::WithParam(object->spline(), normalisedPosOnSpline));
}

void SplinePositionTracker::SetPositionOnSpline(engine::Spline* target, float param)
{
    // Storing alone moves nothing: the spline and param setters leave the transform as it is until
    // this method is called.
    _spline = target;
    _normalisedPosOnSpline = param;
    if (target)
        GetTransform()->SetPosition(target->GetPointAtParam(param) + offsetFromSpline);
}

engine::Spline* QZSplineData::Spline()
{
    // Only a found spline ends the search; while there is none, each call looks again.
    if (!_spline)
        _spline = GetGameObject()->GetComponent<engine::Spline>();
    return _spline.Get();
}

}  // namespace holms
