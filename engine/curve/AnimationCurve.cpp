/*
 * Evaluates and edits a float curve held as a key list sorted by time. Evaluate settles short
 * lists and wraps times outside the key span, then EvaluateInside picks the two surrounding keys
 * and either holds the left value or blends with Hermite. The binary searches rely on finite,
 * sorted times, so SetKeys, AddKey and MoveKey reject or replace other times before they touch the
 * list.
 */
#include "engine/curve/AnimationCurve.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// The slope of the line between two keys; keys at one time have no line, and count as flat.
float SlopeBetween(const Keyframe& a, const Keyframe& b)
{
    const float dt = b.time - a.time;
    return dt == 0.0f ? 0.0f : (b.value - a.value) / dt;
}

// Either side can make the segment a step. Non-finite tangents count as steps too, because Hermite
// would multiply an infinite one by a zero weight at the left key and give NaN.
bool HoldsLeftValue(const Keyframe& left, const Keyframe& right)
{
    return left.rightTangentMode == TangentMode::Stepped || right.leftTangentMode == TangentMode::Stepped ||
           !std::isfinite(left.outTangent) || !std::isfinite(right.inTangent);
}

// Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt. Keys (0, 0)
// and (2, 10) with flat tangents give 5 at time 1; an out-tangent of 4 on the left adds 0.125 * 4
// * 2 = 1, giving 6. The caller must pass right.time > left.time.
float Hermite(const Keyframe& left, const Keyframe& right, float time)
{
    const float dt = right.time - left.time;
    const float s = (time - left.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * left.value + h10 * left.outTangent * dt + h01 * right.value + h11 * right.inTangent * dt;
}

void LogIndexError(const char* operation, int index, size_t count)
{
    LogError(fmt::format("AnimationCurve.{}: key index {} is out of range (the curve has {} keys)", operation,
                         index, count));
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> initialKeys)
{
    SetKeys(std::move(initialKeys));
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0.0f;
    if (keys.size() == 1)
        return keys.front().value;

    const float first = keys.front().time;
    const float last = keys.back().time;
    // NaN fails both range tests below, so it is settled here with the first key's value.
    if (std::isnan(time))
        return keys.front().value;
    if (time < first || time > last)
    {
        const bool before = time < first;
        const WrapMode mode = before ? preWrapMode : postWrapMode;
        const float span = last - first;
        // Wrapping needs a positive span and a finite time; otherwise the nearer end key holds,
        // whatever the mode.
        if (mode == WrapMode::Clamp || !(span > 0.0f) || !std::isfinite(time))
            return before ? keys.front().value : keys.back().value;
        // With keys from 1 to 3, time 3.5 is 2.5 past the first key: Loop gives 1 + 0.5 = 1.5,
        // PingPong gives 1 + 1.5 = 2.5. A time equal to the last key's is not wrapped, so Loop
        // still reaches the end value there.
        time = first + (mode == WrapMode::Loop ? Mathf::Repeat(time - first, span)
                                               : Mathf::PingPong(time - first, span));
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const
{
    // The last key at or before the time; the one after it is strictly later.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    // Keeps `after - 1` below inside the list.
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end())
        return keys.back().value;
    const Keyframe& left = *(after - 1);
    const Keyframe& right = *after;
    if (HoldsLeftValue(left, right))
        return left.value;
    return Hermite(left, right, time);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> value)
{
    // A NaN time would break the ordering that the sort and the later searches depend on.
    const auto badTime = [](const Keyframe& key) { return !std::isfinite(key.time); };
    const auto dropped = std::count_if(value.begin(), value.end(), badTime);
    if (dropped > 0)
    {
        LogError(fmt::format("AnimationCurve.SetKeys: dropped {} key(s) whose time is not a finite number",
                             dropped));
        value.erase(std::remove_if(value.begin(), value.end(), badTime), value.end());
    }
    std::stable_sort(value.begin(), value.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys = std::move(value);
}

Keyframe AnimationCurve::GetKey(int index) const
{
    if (index < 0 || index >= GetLength())
    {
        LogIndexError("GetKey", index, keys.size());
        return Keyframe();
    }
    return keys[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    if (!std::isfinite(key.time))
    {
        LogError("AnimationCurve.AddKey: the key's time is not a finite number");
        return -1;
    }
    // No key has index -1, so nothing is excluded and a key at that time refuses the new one.
    if (HasKeyAt(key.time, -1))
        return -1;
    const int index = InsertionIndex(key.time);
    keys.insert(keys.begin() + index, key);
    return index;
}

// Only the new key is smoothed; its neighbours keep their tangents, even though the lines beside
// them have changed.
int AnimationCurve::AddKey(float time, float value)
{
    const int index = AddKey(Keyframe(time, value));
    if (index >= 0 && keys.size() > 1)
        SmoothTangents(index, 0.0f);
    return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key)
{
    if (index < 0 || index >= GetLength())
    {
        LogIndexError("MoveKey", index, keys.size());
        return -1;
    }
    // Copied first, since the argument may refer to an element of GetKeys(), which the erase below
    // would overwrite or invalidate.
    Keyframe moved = key;
    if (!std::isfinite(moved.time))
    {
        LogError("AnimationCurve.MoveKey: the key's time is not a finite number; the key keeps its time");
        moved.time = keys[static_cast<size_t>(index)].time;
    }
    else if (HasKeyAt(moved.time, index))
    {
        moved.time = keys[static_cast<size_t>(index)].time;
    }
    // The target index is searched after the erase, so it already allows for the removed key. With
    // keys at 0, 1 and 2, moving key 0 to 1.5 leaves 1 and 2, and the key goes in at index 1.
    keys.erase(keys.begin() + index);
    const int newIndex = InsertionIndex(moved.time);
    keys.insert(keys.begin() + newIndex, moved);
    return newIndex;
}

void AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= GetLength())
    {
        LogIndexError("RemoveKey", index, keys.size());
        return;
    }
    keys.erase(keys.begin() + index);
}

// Writes the tangents but not the tangent modes, so a segment that is stepped by mode stays
// stepped.
void AnimationCurve::SmoothTangents(int index, float weight)
{
    if (index < 0 || index >= GetLength())
    {
        LogIndexError("SmoothTangents", index, keys.size());
        return;
    }
    if (keys.size() < 2)
        return;
    const size_t i = static_cast<size_t>(index);
    float slope;
    if (i == 0)
    {
        slope = SlopeBetween(keys[0], keys[1]);
    }
    else if (i + 1 == keys.size())
    {
        slope = SlopeBetween(keys[i - 1], keys[i]);
    }
    else
    {
        // A NaN weight counts as 0, the plain average. For slopes 2 before and 4 after, weight 0.5
        // gives 0.75 * 2 + 0.25 * 4 = 2.5.
        const float bias = std::isnan(weight) ? 0.0f : Mathf::Clamp(weight, -1.0f, 1.0f);
        const float fromPrevious = SlopeBetween(keys[i - 1], keys[i]);
        const float toNext = SlopeBetween(keys[i], keys[i + 1]);
        slope = (1.0f + bias) * 0.5f * fromPrevious + (1.0f - bias) * 0.5f * toNext;
    }
    keys[i].inTangent = slope;
    keys[i].outTangent = slope;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    // The tangents facing each other equal the line's slope, which makes the cubic a straight
    // line. The outer two are 0 and are not read between the keys.
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    // Flat tangents leave only the value weights: from 0 to 10, a quarter of the way gives 0.15625
    // * 10 = 1.5625.
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    // The two value weights sum to 1, so equal end values with flat tangents stay level.
    return EaseInOut(timeStart, value, timeEnd, value);
}

int AnimationCurve::InsertionIndex(float time) const
{
    const auto at = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
    return static_cast<int>(at - keys.begin());
}

// Looks through the run of keys sharing the time and ignores the one at index `except`, which lets
// MoveKey keep a key at its own time. The probe's value plays no part in the comparison.
bool AnimationCurve::HasKeyAt(float time, int except) const
{
    const auto [begin, end] =
        std::equal_range(keys.begin(), keys.end(), Keyframe(time, 0.0f),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (auto it = begin; it != end; ++it)
    {
        if (it - keys.begin() != except)
            return true;
    }
    return false;
}

}  // namespace engine
