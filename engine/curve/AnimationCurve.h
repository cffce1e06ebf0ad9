#pragma once

#include <cstdint>
#include <vector>

#include "engine/curve/Keyframe.h"

namespace engine
{
/// What a curve does before its first key or after its last.
enum class WrapMode : int32_t
{
    /// Holds the end key's value.
    Clamp = 0,
    /// Repeats the key span.
    Loop = 1,
    /// Repeats the key span forwards, then backwards.
    PingPong = 2,
};

/// A float over time given by keys, kept sorted by time, and evaluated by cubic Hermite interpolation
/// between neighbouring keys with the left key's out-tangent and the right key's in-tangent. No key
/// evaluates to 0, one key to its value everywhere.
///
/// A value type: copying copies the keys. Components that share one curve hold it through a
/// `std::shared_ptr<AnimationCurve>`.
///
/// Keys with the same time can come in through `SetKeys` (content may hold a jump that way); they are
/// kept in the order given, and from their time on the last of them rules. `AddKey` refuses a time that
/// is already taken.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    /// The keys are sorted as `SetKeys` does.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    int GetLength() const { return static_cast<int>(keys.size()); }
    const std::vector<Keyframe>& GetKeys() const { return keys; }
    /// Replaces every key. They are sorted by time (equal times keep their order); keys whose time is
    /// not finite are dropped with a logged error.
    void SetKeys(std::vector<Keyframe> value);
    /// The key at index; out of range logs an error and gives a default key.
    Keyframe GetKey(int index) const;

    /// Inserts the key in time order and returns its index; -1 when a key already has that time (or the
    /// time is not finite). The tangents are taken as given.
    int AddKey(const Keyframe& key);
    /// Inserts a key of that value with smooth tangents (`SmoothTangents` with weight 0); -1 as above.
    int AddKey(float time, float value);
    /// Replaces key index with key and returns where it ends up once the keys are sorted again. When
    /// another key already has the new time, the key keeps its old time. Out of range: -1, logged.
    int MoveKey(int index, const Keyframe& key);
    /// Out of range logs an error and changes nothing.
    void RemoveKey(int index);
    void ClearKeys() { keys.clear(); }

    /// Sets the in- and out-tangent of key index to one slope, blended from the slopes of the lines to
    /// its neighbours: weight 0 takes their average, +1 the slope from the previous key, -1 the slope to
    /// the next key (weight is clamped to -1..1). An end key takes the slope to its one neighbour.
    /// Nothing happens on a curve of fewer than two keys; out of range is logged.
    void SmoothTangents(int index, float weight);

    /// The straight line from (timeStart, valueStart) to (timeEnd, valueEnd): keys (t0, v0, 0, m) and
    /// (t1, v1, m, 0) with m the slope. Equal times give one key (timeStart, valueStart).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat at both ends: keys (t0, v0, 0, 0) and (t1, v1, 0, 0). Equal times give one key.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The value from timeStart to timeEnd: keys (t0, v, 0, 0) and (t1, v, 0, 0).
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    /// The index at which a key of that time goes, after any keys of the same time.
    int InsertionIndex(float time) const;
    bool HasKeyAt(float time, int except) const;
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys{};
};

}  // namespace engine
