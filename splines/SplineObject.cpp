/*
 * Keeps a scene object standing at a position on a spline. Changes of spline or offset and shifts
 * onto a spline all pass through SetSplinePosition, which stores the value, raises the event and
 * ends in UpdateTransform, the step that writes the transform. When relativeToNode is set,
 * UpdateTransform copies that node instead, so the stored position no longer decides where the
 * object stands.
 */
#include "splines/SplineObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/behaviours/EventExtensions.h"
#include "splines/PathChanges.h"
#include "splines/SplinePositionUtils.h"

namespace holms
{
namespace
{
// Dropping an object onto a spline: a coarse scan refined twice is plenty for placement.
constexpr int kShiftIterations = 2;
constexpr float kShiftStep = 0.01f;
}  // namespace

bool SplineObject::CanEditPosition() const
{
    return placement == PlacementMode::Spline;
}

void SplineObject::SetSplinePosition(const SplinePosition& value)
{
    if (!(value == _splinePos))
    {
        // A moved direction reshapes the paths that pass it.
        if (IsDirection())
            PathChanges::Note();
        // The event fires once the new position is stored but before the transform is written, so
        // a handler that reads the transform still sees the old placement.
        const SplinePosition previous = _splinePos;
        _splinePos = value;
        EventExtensions::CallSafe(SplinePositionChanged, this, previous);
    }
    UpdateTransform();
}

void SplineObject::PlayMode_Initialise()
{
    UpdateTransform();
}

void SplineObject::PlayMode_Link()
{
    // A node on this same object replaces any other set earlier. This has to come before the read
    // below, which turns the node into the object's position.
    if (engine::SplineNode* ownNode = GetComponent<engine::SplineNode>())
        relativeToNode.Reset(ownNode);
    if (engine::SplineNode* node = relativeToNode.Get())
        SetSplinePosition(SplinePositionUtils::GetSplinePosition(node, spline()));
}

void SplineObject::PlayMode_Update()
{
    if (_updatePositionEveryFrame)
        UpdateTransform();
}

bool SplineObject::PlayMode_UpdateIsIdle() const
{
    // Only directions: a level has thousands of them and none adds to this update, while other spline
    // objects (markers, say) do more in theirs.
    return !_updatePositionEveryFrame && IsDirection();
}

void SplineObject::SetUpdatePositionEveryFrame(bool value)
{
    if (value == _updatePositionEveryFrame)
        return;
    _updatePositionEveryFrame = value;
    // Announced after the flag is stored, because PlayMode_UpdateIsIdle answers from it.
    PlayModeUpdateChanged();
}

void SplineObject::SetSpline(engine::Spline* value)
{
    if (value == spline())
        return;
    // The offset carries over in world units, not as a fraction: 5 is halfway along a spline of
    // length 10 but only a quarter along one of length 20.
    SetSplinePosition(SplinePosition(value, _splinePos.offset()));
}

void SplineObject::SetSplineOffset(float value)
{
    if (value == _splinePos.offset())
        return;
    SetSplinePosition(SplinePosition(_splinePos.spline(), value));
}

engine::Vector3 SplineObject::GetPosition() const
{
    return _splinePos.GetPosition();
}

engine::Quaternion SplineObject::GetRotation() const
{
    return MaskedRotation(_splinePos.GetOrientation());
}

engine::Quaternion SplineObject::MaskedRotation(const engine::Quaternion& orientation) const
{
    // GetRotation and UpdateTransform share this single entry, so asking for both at one position
    // masks once. A change of mask or orientation replaces it.
    MaskedOrientation& last = lastRotation;
    if (last.valid && last.mask == rotationMask && engine::SameBits(last.orientation, orientation))
        return last.rotation;
    last = MaskedOrientation{true, rotationMask, orientation, AxisMask::Mask(rotationMask, orientation)};
    return last.rotation;
}

void SplineObject::UpdateTransform()
{
    engine::Transform* transform = GetTransform();
    if (!transform)
        return;
    const engine::SplineNode* node = relativeToNode.Get();
    if (!node)
    {
        engine::Vector3 position;
        engine::Quaternion orientation;
        _splinePos.GetPositionAndOrientation(position, orientation);
        transform->SetPositionAndRotation(position, MaskedRotation(orientation));
        return;
    }
    // An object that is its own node is where the node is already.
    if (node->GetGameObject() == GetGameObject())
        return;
    // Masked directly, which leaves the cached entry for the spline's own orientation in place.
    transform->SetPositionAndRotation(node->GetPosition(), AxisMask::Mask(rotationMask, node->GetRotation()));
}

void SplineObject::ShiftOntoSpline(engine::Spline* targetSpline)
{
    if (!targetSpline)
    {
        engine::LogError(GetName() + ".ShiftOntoSpline() has no spline to shift onto", this);
        return;
    }
    const engine::Vector3 point = GetTransform()->GetPosition();
    const float param = targetSpline->GetClosestParam(point, kShiftIterations, 0.0f, 1.0f, kShiftStep);
    // The search answers in params while positions hold offsets: param 0.25 on a length of 40 is
    // stored as 10.
    SetSplinePosition(SplinePosition(targetSpline, param * targetSpline->GetLength()));
}

}  // namespace holms
