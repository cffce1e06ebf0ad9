#pragma once

#include "engine/math/MathTypes.h"

namespace engine
{
/// How a spline runs through its nodes. Hermite, Bézier and linear pass through nodes (Bézier only
/// through every third one, the others steer it); a B-spline is smoothest and passes through none.
enum class SplineInterpolationMode
{
    Hermite,
    Bezier,
    BSpline,
    Linear,
};

/// The shape settings of a spline, everything but its nodes.
struct SplineSettings
{
    SplineInterpolationMode interpolationMode = SplineInterpolationMode::Hermite;
    /// Closed: the last node runs back to the first, so param 0 and param 1 are one place.
    bool autoClose = false;
    /// Hermite only: use each node's own tension instead of `tension`.
    bool perNodeTension = false;
    /// Hermite only: a node's tangent is tension times the vector between its neighbours, so 0.5 is a
    /// Catmull-Rom spline, 0 makes straight segments that stop at each node, and more bulges further.
    float tension = 0.5f;
    /// The up direction orientations are built against (world space).
    Vector3 normal = Vector3(0.0f, 1.0f, 0.0f);
    /// Arc-length samples per segment: more is closer to the true length and evenly spaced params.
    int interpolationAccuracy = 16;
};

}  // namespace engine
