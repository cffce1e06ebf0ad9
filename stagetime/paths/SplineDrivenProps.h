#pragma once

// Designer components that make props follow the spline layer: switching targets or scene objects by
// where a controller stands relative to a marker, pinning objects to a spline param, telling an
// animator whether a landing point was reached, bending bones along a spline, start times from a sync
// point; and the layout data of edit-time tools.

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/spline/Spline.h"
#include "foundation/activation/ActivatedSceneObject.h"
#include "foundation/math/AxisMask.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/clock/ConfigurableStartTimeSceneObject.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
/// Activates (or deactivates) a target while a controller is fully inside a marker's zone; only changes
/// reach the target.
class SplineObjectActivationArea : public engine::Behaviour
{
public:
    enum class Action : int32_t
    {
        EnableInside = 0,
        DisableInside = 1,
    };

    void Update() override;

    bool isInsideZone() const { return _wasInsideZone; }
    void isInsideZone(bool value);
    bool EnableInside() const { return action == Action::EnableInside; }
    void CheckControllers() {}

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("controller", controller);
        v("go", go);
        v("action", action);
    }

    engine::Ref<SplineMarker> zone;
    engine::Ref<StageTimeObjectController> controller;
    ActivatedSceneObject go;
    Action action = Action::EnableInside;
    bool _wasInsideZone = false;
};

/// Makes a scene object active by a test of a controller against a marker.
class SplinePositionSceneObjectActivator : public engine::Behaviour
{
public:
    enum class Test : int32_t
    {
        AfterMarker = 0,
        BeforeMarker = 1,
        InsideMarker = 2,
        InsideHotZone = 3,
    };

    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("marker", marker);
        v("controller", controller);
        v("activateTarget", activateTarget);
        v("test", test);
    }

    engine::Ref<SplineObject> marker;
    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<engine::GameObject> activateTarget;
    Test test = Test::AfterMarker;
};

/// Sets its targets every frame by whether any of its controllers is fully inside the zone.
class SplineProximityActivator : public engine::Behaviour
{
public:
    struct Activations
    {
        ActivatedSceneObject go;
        bool turnOnWhenPresent = false;

        template <class V>
        void Fields(V& v)
        {
            v("go", go);
            v("turnOnWhenPresent", turnOnWhenPresent);
        }
    };

    void Update() override;
    bool IsPresent() const;

    template <class V>
    void Fields(V& v)
    {
        v("zone", zone);
        v("controllers", controllers);
        v("activations", activations);
    }

    engine::Ref<SplineMarker> zone;
    std::vector<engine::Ref<StageTimeObjectController>> controllers;
    std::vector<Activations> activations;
};

/// Start times from a sync point, for start-time tools.
class SplinePositionActivator : public engine::Behaviour
{
public:
    TimeType GetTimeType() const;
    /// The sync point's stage time, or 0 while it cannot be worked out.
    float GetTimeOfCrossing() const;

    template <class V>
    void Fields(V& v)
    {
        v("syncPoint", syncPoint);
        v("pin", pin);
        v("watchController", watchController);
        v("starters", starters);
    }

    /// `CalculateStageTime` caches what it finds, so reading the time may update it.
    mutable StageTimeHoldSyncPoint syncPoint;
    engine::Ref<SplineObject> pin;
    engine::Ref<StageTimeObjectController> watchController;
    std::vector<ConfigurableStartTimeSceneObject> starters;
};

/// Tells an animator whether the controller on a landing point's spline is before (-1), on (0) or past
/// (1) the landing stretch, every frame.
class AnimatedLandingPoint : public engine::Behaviour
{
public:
    void Start() override { currentState(DetermineState()); }
    void Update() override { currentState(DetermineState()); }

    /// -1 before the approach, 1 at or past the leave offset, 0 between; -1 with no controller there.
    int32_t DetermineState() const;
    int32_t currentState() const { return _state; }
    void currentState(int32_t value);

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("visitedState", visitedState);
        v("landingPoint", landingPoint);
    }

    engine::Ref<engine::Animator> animator;
    /// Hash of an integer animator parameter; 0 for none.
    int32_t visitedState = 0;
    engine::Ref<StageTimeDirection> landingPoint;
    int32_t _state = -1;
};

/// Bends a chain of bones (parent first) along a spline; run from the editor.
class BoneSplineMapping : public engine::Behaviour
{
public:
    void ResetTransforms();
    void FitBonesOnSpline();

    template <class V>
    void Fields(V& v)
    {
        v("txList", txList);
        v("spline", spline);
        v("axis", axis);
        v("distanceAhead", distanceAhead);
    }

    std::vector<engine::Ref<engine::Transform>> txList;
    engine::Ref<engine::Spline> spline;
    bool forceUpdate = false;
    /// The bone's local axis that is turned along the spline.
    engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    float distanceAhead = 1.0f;
    bool RESET = false;
};

/// Pins its object to a spline param every frame, turned by the spline's orientation through a mask.
class SetSplinePosition : public engine::Behaviour
{
public:
    void Update() override;
    /// The param is used unclamped.
    void SetPositionOnSpline(engine::Spline* target, float param);

    template <class V>
    void Fields(V& v)
    {
        v("offsetFromSpline", offsetFromSpline);
        v("spline", spline);
        v("normalisedPosOnSpline", normalisedPosOnSpline);
        v("axisMask", axisMask);
    }

    engine::Vector3 offsetFromSpline{0.0f};
    engine::Ref<engine::Spline> spline;
    float normalisedPosOnSpline = 0.0f;
    AxisMask axisMask = AxisMask::Y;
};

/// Keeps a spline object at a spline param.
class SetSplineObjectPosition : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("splineObject", splineObject);
        v("normalisedPosOnSpline", normalisedPosOnSpline);
    }

    engine::Ref<SplineObject> splineObject;
    float normalisedPosOnSpline = 0.0f;
};

/// Places its object at a spline param when asked; the rotation is left alone.
class SplinePositionTracker : public engine::Behaviour
{
public:
    void SetPositionOnSpline(engine::Spline* target, float param);

    engine::Spline* spline() const { return _spline.Get(); }
    void spline(engine::Spline* value) { _spline = value; }
    float normalisedPosOnSpline() const { return _normalisedPosOnSpline; }
    void normalisedPosOnSpline(float value) { _normalisedPosOnSpline = value; }

    template <class V>
    void Fields(V& v)
    {
        v("offsetFromSpline", offsetFromSpline);
        v("spline", _spline);
        v("normalisedPosOnSpline", _normalisedPosOnSpline);
    }

    engine::Vector3 offsetFromSpline{0.0f};

private:
    engine::Ref<engine::Spline> _spline;
    float _normalisedPosOnSpline = 0.0f;
};

/// Per-spline game data on a spline's object.
class QZSplineData : public engine::Behaviour
{
public:
    /// The spline on the same object, found on first use.
    engine::Spline* Spline();

    template <class V>
    void Fields(V& v)
    {
        v("splineNodeObjects", splineNodeObjects);
    }

    std::vector<engine::Ref<engine::GameObject>> splineNodeObjects;

private:
    engine::Ref<engine::Spline> _spline;
};

// Layout data of edit-time tools; no play behaviour.

class CopySplinePosition : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("me", me);
        v("copyPosition", copyPosition);
        v("offset", offset);
    }
    engine::Ref<SplineObject> me;
    engine::Ref<SplineObject> copyPosition;
    float offset = 0.01f;
};

class LayoutBlueprintOnSpline : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
        v("startEndRange", startEndRange);
        v("distanceBetweenObjects", distanceBetweenObjects);
        v("blueprint", blueprint);
        v("created", created);
    }
    engine::Ref<engine::Spline> spline;
    FloatRange startEndRange{0.0f, 1.0f};
    float distanceBetweenObjects = 0.0f;
    engine::Ref<engine::Blueprint> blueprint;
    std::vector<engine::Ref<SplineObject>> created;
};

class SpiralSplineLayout : public engine::Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("spline", spline);
        v("clockwise", clockwise);
        v("nodes", nodes);
        v("height", height);
        v("radius", radius);
        v("heightCurve", heightCurve);
        v("radiusCurve", radiusCurve);
    }
    engine::Ref<engine::Spline> spline;
    bool clockwise = false;
    int32_t nodes = 5;
    float height = 10.0f;
    float radius = 4.0f;
    engine::AnimationCurve heightCurve{
        std::vector<engine::Keyframe>{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}};
    engine::AnimationCurve radiusCurve{std::vector<engine::Keyframe>{{0.0f, 1.0f}, {1.0f, 1.0f}}};
    int32_t lastHash = 0;
};

}  // namespace holms
