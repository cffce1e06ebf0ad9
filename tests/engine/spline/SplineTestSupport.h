#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineSettings.h"

namespace engine::test
{
/// Collects what is logged while it lives, and puts the previous sink back afterwards.
class SplineLogCapture
{
public:
    SplineLogCapture()
    {
        previous = SetLogSink(
            [this](const LogEntry& entry) {
                entries.push_back({entry.level, entry.text});
            });
    }
    ~SplineLogCapture() { SetLogSink(std::move(previous)); }

    int Count(LogLevel level) const
    {
        int count = 0;
        for (const Line& line : entries)
            count += line.level == level ? 1 : 0;
        return count;
    }
    std::string Text() const
    {
        std::string text;
        for (const Line& line : entries)
            text += line.text + "\n";
        return text;
    }

    struct Line
    {
        LogLevel level = LogLevel::Message;
        std::string text;
    };
    std::vector<Line> entries;

private:
    LogSink previous;
};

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

inline SplineSettings SettingsFor(SplineInterpolationMode mode, bool closed = false)
{
    SplineSettings settings;
    settings.interpolationMode = mode;
    settings.autoClose = closed;
    return settings;
}

}  // namespace engine::test
