/*
 * Samples and trims recordings of several bodies that share one step, playback range and looping
 * mode. `CalculateAtTime` first maps the time into the playback range with `GetClampedTime`, then
 * lets the body's own list blend two poses through `RecordedPhysicsHelper`. The range is scaled by
 * the stored `duration`, so `UpdateDuration` has to run after the lists or the step change.
 */
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"

#include <algorithm>
#include <cmath>

#include "engine/log/LogFormat.h"
#include "engine/math/Mathf.h"
#include "stagetime/physics/RecordedPhysicsHelper.h"

namespace holms
{
QuantTx MultiRecordedStageTimePhysicsData::QuantTxList::Get(int index) const
{
    if (index < 0 || index >= Length())
        return {};
    return transforms[static_cast<size_t>(index)];
}

void MultiRecordedStageTimePhysicsData::QuantTxList::Set(int index, const QuantTx& value)
{
    if (index >= 0 && index < Length())
        transforms[static_cast<size_t>(index)] = value;
}

QuantTx MultiRecordedStageTimePhysicsData::QuantTxList::CalculateAtTime(float step, float time,
                                                                        bool looped) const
{
    return RecordedPhysicsHelper::CalculateAtTime(transforms, step, time, looped);
}

// Scans in recording order with a strict comparison: heights 2, 1, 3 give index 1 for a limit of
// 1.5, and index 3, the length, for a limit of 1.
int MultiRecordedStageTimePhysicsData::QuantTxList::FirstIndexBelow(float height) const
{
    for (int i = 0; i < Length(); ++i)
    {
        if (transforms[static_cast<size_t>(i)].pos.y < height)
            return i;
    }
    return Length();
}

int MultiRecordedStageTimePhysicsData::GetFrameCount() const
{
    return transformHistories.empty() ? 0 : transformHistories.front().Length();
}

bool MultiRecordedStageTimePhysicsData::HasData() const
{
    return std::any_of(transformHistories.begin(), transformHistories.end(),
                       [](const QuantTxList& list) { return list.Length() > 0; });
}

bool MultiRecordedStageTimePhysicsData::HasData(int index) const
{
    return HasData() && index >= 0 && index < static_cast<int>(transformHistories.size()) &&
           transformHistories[static_cast<size_t>(index)].Length() > 0;
}

void MultiRecordedStageTimePhysicsData::UpdateDuration()
{
    duration = static_cast<float>(MaxLength()) * step;
}

float MultiRecordedStageTimePhysicsData::GetClampedTime(float time) const
{
    // With a duration of 10 and a range of 0.2 to 0.6, the window runs from 2 to 6. Time 9 is held
    // at 6 when not looped; when looped, 9 modulo 4 is 1, which gives 3.
    const float from = playbackRange.from * duration;
    const float to = playbackRange.to * duration;
    const float low = std::min(from, to);
    if (!looped)
        return std::clamp(time, low, std::max(from, to));
    const float w = to - from;
    // A range without width has nothing to wrap around.
    if (w == 0.0f || !std::isfinite(w))
        return low;
    float b = std::fmod(time, w);
    if (pingPong)
    {
        // Odd passes run backwards: in a window from 2 to 6, time 5 is in pass 1, so b goes from 1
        // to 3 and the result is 5.
        const double pass = std::floor(static_cast<double>(time) / w);
        if (std::fmod(pass, 2.0) != 0.0)
            b = w - b;
    }
    return b + low;
}

QuantTx MultiRecordedStageTimePhysicsData::CalculateAtTime(int index, float time) const
{
    if (index < 0 || index >= static_cast<int>(transformHistories.size()))
    {
        engine::LogErrorFormat(this, "{0}: no recording for body {1} of {2}", GetName(), index,
                               static_cast<int>(transformHistories.size()));
        return {};
    }
    // Wrapping around the playback range is already done by `GetClampedTime`; the flag passed on
    // only governs the ends of this body's list. A list shorter than the longest holds its last
    // pose, or wraps by its own length when looped.
    return transformHistories[static_cast<size_t>(index)].CalculateAtTime(step, GetClampedTime(time), looped);
}

void MultiRecordedStageTimePhysicsData::Trim(const FloatRange& range)
{
    engine::LogMessageFormat(this, "{0}.Trim({1})", GetName(), range.ToString());
    const auto maxLength = static_cast<float>(MaxLength());
    // The count rounds up and the start rounds down: a longest list of 10 with range 0.25 to 0.5
    // keeps 3 samples from index 2. A list too short to reach that index becomes empty.
    const auto keepCount = engine::Mathf::CeilToInt(maxLength * (range.to - range.from));
    const auto fromIndex = engine::Mathf::FloorToInt(maxLength * range.from);
    for (QuantTxList& list : transformHistories)
        list.transforms = RecordedPhysicsHelper::Trim(list.transforms, fromIndex, keepCount);
}

int MultiRecordedStageTimePhysicsData::MaxLength() const
{
    int longest = 0;
    for (const QuantTxList& list : transformHistories)
        longest = std::max(longest, list.Length());
    return longest;
}

}  // namespace holms
