/*
 * Records the poses of one body at even steps and plays such a recording back. A `Recorder` starts
 * from an initial pose, grows its list with each due `Push` and hands out a copy through
 * `Capture`. The data asset keeps a list of the same form and samples or trims it through
 * `RecordedPhysicsHelper`.
 */
#include "stagetime/physics/RecordedStageTimePhysicsData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/log/LogFormat.h"
#include "stagetime/physics/RecordedPhysicsHelper.h"

namespace holms
{
RecordedStageTimePhysicsData::Recorder::Recorder(float step, const engine::Transform* initial) : step(step)
{
    // The initial pose takes index 0, so the list's size times the step is the time of the next
    // sample.
    list.emplace_back(initial);
}

RecordedStageTimePhysicsData::Recorder::Recorder(float step, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation)
    : step(step)
{
    list.emplace_back(position, rotation);
}

bool RecordedStageTimePhysicsData::Recorder::WillTick(float time) const
{
    // Mirrors the time test in `Push`: with one pose and step 0.1, nothing is due until time
    // passes 0.2.
    return step < time - static_cast<float>(list.size()) * step;
}

void RecordedStageTimePhysicsData::Recorder::Push(const engine::Transform* transform, float time)
{
    if (transform)
        Push(transform->GetPosition(), transform->GetRotation(), time);
}

void RecordedStageTimePhysicsData::Recorder::Push(const engine::Vector3& position,
                                                  const engine::Quaternion& rotation, float time)
{
    // Without a step no slot ever fills; the loop below would never end.
    if (!(step > 0.0f))
        return;
    const float rest = time - static_cast<float>(list.size()) * step;
    if (!(rest > step))
        return;
    // A copy, because the loop appends to the same list and each blend must start from the same
    // pose.
    const QuantTx last = list.empty() ? QuantTx() : list.back();
    const QuantTx next(position, rotation);
    // With step 0.1, three poses and time 0.55, the rest is 0.25: two poses are added, at ratios
    // 0.4 and 0.8.
    for (int k = 1; k <= kMaxPosesPerPush && static_cast<float>(k) * step < rest; ++k)
        list.push_back(QuantTx::Lerp(last, next, static_cast<float>(k) * step / rest));
}

bool RecordedStageTimePhysicsData::Recorder::IsAtRest() const
{
    if (list.size() <= 3)
        return false;
    const engine::Vector3 d = list[list.size() - 1].pos - list[list.size() - 2].pos;
    // Compares the squared distance, and only of positions: a body turning on the spot counts as
    // at rest.
    return glm::dot(d, d) < 1e-5f;
}

QuantTx RecordedStageTimePhysicsData::Recorder::LastStep() const
{
    return list.empty() ? QuantTx() : list.back();
}

float RecordedStageTimePhysicsData::GetClampedTime(float time) const
{
    // Ten samples at step 0.1 give length 1.0, though the last sample lies at 0.9. Beyond it,
    // sampling holds that pose, or blends towards the first when looped.
    const float length = step * static_cast<float>(transformHistory.size());
    const float a = playbackRange.from * length;
    const float b = playbackRange.to * length;
    return std::clamp(time, std::min(a, b), std::max(a, b));
}

QuantTx RecordedStageTimePhysicsData::CalculateAtTime(float time) const
{
    return RecordedPhysicsHelper::CalculateAtTime(transformHistory, step, GetClampedTime(time), looped);
}

void RecordedStageTimePhysicsData::Trim(const FloatRange& range)
{
    engine::LogMessageFormat(this, "{0}.Trim({1})", GetName(), range.ToString());
    // The playback range is kept, so its fractions now apply to the shortened list.
    transformHistory = RecordedPhysicsHelper::Trim(transformHistory, range);
}

}  // namespace holms
