#include "characters/wisps/TrailData.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"

namespace holms
{
engine::Vector3 TrailData::Interpolate(float time) const
{
    // A trail whose point list is shorter than its keys (bad content) is read only as far as both go.
    const int n = std::min(Count(), static_cast<int>(_points.size()));
    if (n <= 0)
        return engine::Vector3(0.0f);
    const float length = _keys[static_cast<size_t>(n - 1)];
    int start = 0;
    if (length > 0.0f && std::isfinite(time))
        start = std::max(0, engine::Mathf::FloorToInt(static_cast<float>(n) * time / length) - 4);
    for (int i = start; i <= n - 2; ++i)
    {
        const float from = _keys[static_cast<size_t>(i)];
        const float to = _keys[static_cast<size_t>(i + 1)];
        if (to > time)
        {
            const float span = to - from;
            const float t = span > 0.0f ? engine::Mathf::Clamp01((time - from) / span) : 1.0f;
            return engine::Lerp(_points[static_cast<size_t>(i)], _points[static_cast<size_t>(i + 1)], t);
        }
    }
    return _points[static_cast<size_t>(n - 1)];
}

}  // namespace holms
