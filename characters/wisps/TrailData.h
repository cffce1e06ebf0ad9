#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/math/MathTypes.h"

namespace holms
{
/// A recorded wisp trail: positions at seconds since the recording started (ascending).
struct TrailData
{
    const std::vector<float>& keys() const { return _keys; }
    const std::vector<engine::Vector3>& points() const { return _points; }
    int Count() const { return static_cast<int>(_keys.size()); }
    /// The last key; 0 for an empty trail.
    float duration() const { return _keys.empty() ? 0.0f : _keys.back(); }

    /// The position at `time`, linear between keys; before the first key the first point, from the last
    /// key on the last point. The search starts four segments before where evenly spaced keys would put
    /// `time`, so it stays short on long recordings.
    engine::Vector3 Interpolate(float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("name", name);
        v("_keys", _keys);
        v("_points", _points);
    }
    /// Key times in seconds, as long as a wisp may live (`WispPlayer::kMaxSeconds`).
    void BoundFields(engine::FieldBounds& bounds) { bounds.Each("_keys", _keys, 0.0f, kMaxKeyTime); }

    static constexpr float kMaxKeyTime = 3600.0f;

    std::string name;
    std::vector<float> _keys;
    /// One per key.
    std::vector<engine::Vector3> _points;
};

}  // namespace holms
