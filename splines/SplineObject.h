#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineNode.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/math/AxisMask.h"
#include "splines/SplineObjectData.h"
#include "splines/SplinePosition.h"

namespace holms
{
/// A component that sits at one spline position and places its scene object there: characters, props,
/// directions, blockers and markers are spline objects. Placed by the play-mode frame driver: once at
/// initialisation, bound to its own node at link time, then only when its position is set (or every
/// frame with `updatePositionEveryFrame`).
class SplineObject : public engine::Behaviour, public IPlayModeBehaviour
{
public:
    enum class PlacementMode : int32_t
    {
        Spline = 0,
        Transform = 1,
        CodeDriven = 2,
    };

    /// Editor display only.
    enum class GizmoMode : int32_t
    {
        DEFAULT = 0,
        SELECTED = 1,
        PARENT_SELECTED = 2,
        SIBLING = 3,
        PARENT_OR_SIBLING = 4,
    };

    /// Whether the editor lets the designer drag the position: only for `PlacementMode::Spline`.
    virtual bool CanEditPosition() const;
    /// A stage-time direction (which overrides this): moving one reshapes the paths that pass it.
    virtual bool IsDirection() const { return false; }
    virtual SplinePosition splinePosition() const { return _splinePos; }
    /// Stores a position that differs (beyond 1e-5 on the same spline) and then raises
    /// `SplinePositionChanged` with the previous one; re-places the scene object either way.
    virtual void SetSplinePosition(const SplinePosition& value);
    /// Places the object.
    void PlayMode_Initialise() override;
    /// Binds the object to the spline node on its own scene object, if any, and then takes the position
    /// of `relativeToNode` on its current spline.
    void PlayMode_Link() override;
    void PlayMode_Update() override;
    /// A direction that is not placed every frame has nothing to do in a frame.
    bool PlayMode_UpdateIsIdle() const override;
    /// Another load of the fields may have changed `updatePositionEveryFrame`.
    void OnAfterDeserialize() { PlayModeUpdateChanged(); }

    engine::Spline* spline() const { return _splinePos.spline(); }
    /// Moves to the same offset on another spline; nothing at all for the same spline.
    void SetSpline(engine::Spline* value);
    float splineOffset() const { return _splinePos.offset(); }
    /// Moves along the spline; nothing at all when the value is exactly the current offset.
    void SetSplineOffset(float value);
    /// Null when none is set.
    SplineObjectData* data() const { return _data.Get(); }
    /// Whether the scene object is placed every frame as well as whenever the position is set.
    bool updatePositionEveryFrame() const { return _updatePositionEveryFrame; }
    void SetUpdatePositionEveryFrame(bool value);

    engine::Vector3 GetPosition() const;
    /// The spline's orientation at the position, masked by `rotationMask`.
    engine::Quaternion GetRotation() const;
    /// Places the scene object at the position (or at `relativeToNode` when that is on another object).
    void UpdateTransform();
    /// Moves onto the spline at the point nearest the scene object's current world position.
    void ShiftOntoSpline(engine::Spline* targetSpline);

    template <class V>
    void Fields(V& v)
    {
        v("placement", placement);
        v("_splinePos", _splinePos);
        v("relativeToNode", relativeToNode);
        v("rotationMask", rotationMask);
        v("updatePositionEveryFrame", _updatePositionEveryFrame);
        v("_data", _data);
        v("gizmoColor", gizmoColor);
        v("gizmoMode", gizmoMode);
    }

    /// Raised with the object and its previous position whenever a new position is stored.
    static inline engine::Event<SplineObject*, SplinePosition> SplinePositionChanged;

    PlacementMode placement = PlacementMode::Spline;
    /// When set, the object copies the node's placement instead of its own position.
    engine::Ref<engine::SplineNode> relativeToNode;
    /// By default only the turn about the vertical axis: objects stay upright.
    AxisMask rotationMask = AxisMask(false, true, false);
    engine::Color gizmoColor = engine::Color(1.0f, 0.6f, 0.2f, 1.0f);
    GizmoMode gizmoMode = GizmoMode::DEFAULT;
    /// The movement speeds, or none.
    engine::Ref<SplineObjectData> _data;

protected:
    /// Written through `SetSplinePosition` (content loading writes it directly).
    SplinePosition _splinePos;

private:
    /// `AxisMask::Mask(rotationMask, orientation)`, through `lastRotation`.
    engine::Quaternion MaskedRotation(const engine::Quaternion& orientation) const;

    /// The last orientation masked, with the mask and the answer. Masking goes through Euler angles (a
    /// handful of trigonometric calls), and an object that stands still or walks a straight stretch asks
    /// for the same every frame. Keyed by the bits of both inputs, so it only ever gives what masking
    /// afresh would; not stored with the fields.
    struct MaskedOrientation
    {
        bool valid = false;
        AxisMask mask;
        engine::Quaternion orientation = engine::QuaternionIdentity();
        engine::Quaternion rotation = engine::QuaternionIdentity();
    };
    mutable MaskedOrientation lastRotation;

    /// Written through `SetUpdatePositionEveryFrame`, so the frame driver hears of it (content loading
    /// writes it directly and then runs the after-load hook).
    bool _updatePositionEveryFrame = false;
};

ENUM_NAMES(SplineObject::PlacementMode, Spline, Transform, CodeDriven)
ENUM_NAMES(SplineObject::GizmoMode, DEFAULT, SELECTED, PARENT_SELECTED, SIBLING, PARENT_OR_SIBLING)

}  // namespace holms
