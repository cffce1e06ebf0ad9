/*
 * Small builders that turn plain positions, a circle or a mode into the control points and
 * settings a spline curve is made from.
 */
#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSettings.h"

namespace engine::test
{
// Sets only the position of each point; the other members keep their defaults.
inline std::vector<SplineControlPoint> PointsAt(const std::vector<Vector3>& positions)
{
    std::vector<SplineControlPoint> points;
    for (const Vector3& position : positions)
        points.push_back(SplineControlPoint{position});
    return points;
}

/// `count` nodes evenly round a circle in the XZ plane, counter-clockwise seen from above.
inline std::vector<SplineControlPoint> CirclePoints(int count, float radius)
{
    std::vector<SplineControlPoint> points;
    for (int i = 0; i < count; ++i)
    {
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back(SplineControlPoint{Vector3(static_cast<float>(radius * std::cos(angle)), 0.0f,
                                                    static_cast<float>(radius * std::sin(angle)))});
    }
    return points;
}

// Everything except the mode and the closing flag stays at its default.
inline SplineSettings SettingsFor(SplineInterpolationMode mode, bool closed = false)
{
    SplineSettings settings;
    settings.interpolationMode = mode;
    settings.autoClose = closed;
    return settings;
}

}  // namespace engine::test
