/*
 * Turns a clock time into a camera shot by finding the two key frames around it and blending the
 * shots they name. FindSegment picks the pair and the blend fraction, FindShot turns a key's id
 * into a shot of the group, and the blended shot and the per-shot weight are both built on those
 * two. Timelines join a shared static list in Start and leave it in OnDestroy, so the static
 * look-ups see a timeline only between those calls. The segment search relies on the key frames
 * being in ascending time.
 */
#include "camera/shots/TimelineCameraSnapshots.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "camera/settings/GlobalCameraControllerSettings.h"
#include "engine/math/Mathf.h"
#include "foundation/math/FloatRange.h"
#include "stagetime/StageTimeManager.h"

namespace holms
{
namespace
{
// Names of different length are unequal because both end iterators are passed. The characters are
// taken as unsigned char since std::tolower is undefined for negative values other than EOF.
bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
}  // namespace

void TimelineCameraSnapshots::Start()
{
    // Dead references are swept out before joining, so the static list does not keep growing as
    // levels come and go. The order of Start calls decides which timeline the static look-ups find
    // first.
    std::erase_if(instances, [](const engine::Ref<TimelineCameraSnapshots>& entry) { return !entry; });
    instances.emplace_back(this);
}

void TimelineCameraSnapshots::OnDestroy()
{
    std::erase_if(instances, [this](const engine::Ref<TimelineCameraSnapshots>& entry)
                  { return !entry || entry.Get() == this; });
}

TimelineCameraSnapshots* TimelineCameraSnapshots::GetInstance(TimeType type)
{
    for (const engine::Ref<TimelineCameraSnapshots>& entry : instances)
    {
        if (TimelineCameraSnapshots* timeline = entry.Get(); timeline && timeline->timeType == type)
            return timeline;
    }
    return nullptr;
}

TimelineCameraSnapshots* TimelineCameraSnapshots::instance()
{
    for (const engine::Ref<TimelineCameraSnapshots>& entry : instances)
    {
        if (TimelineCameraSnapshots* timeline = entry.Get())
            return timeline;
    }
    return nullptr;
}

std::optional<CameraShot::SnapShot> TimelineCameraSnapshots::GetActiveShotWeight()
{
    return GetCameraForStageTime(StageTimeManager::GetTime(timeType));
}

std::optional<CameraShot::SnapShot> TimelineCameraSnapshots::GetCameraForStageTime(float time)
{
    int index = 0;
    float r = 0.0f;
    // FindSegment adds a default key to an empty list, so index is valid from here on.
    const bool between = FindSegment(time, index, r);
    CameraShot* a = GetCameraShot(keyFrames, index);
    // Past the last key both ends are the same shot, and the blend below returns that shot's
    // snapshot.
    CameraShot* b = between ? GetCameraShot(keyFrames, index + 1) : a;
    if (a && b)
        return CameraShot::SnapShot::Lerp(a->GetSnapshot(), b->GetSnapshot(), r);
    // A key naming a shot the group lacks: the other key's shot stands in, so the view holds still
    // rather than failing.
    if (a || b)
        return (a ? a : b)->GetSnapshot();
    return std::nullopt;
}

float TimelineCameraSnapshots::GetShotWeight(int32_t uniqueID)
{
    // Leaves before FindSegment, which would otherwise add a key to the list.
    if (keyFrames.empty())
        return 0.0f;
    int index = 0;
    float r = 0.0f;
    const float time = StageTimeManager::GetTime(timeType);
    if (!FindSegment(time, index, r))
    {
        const SnapshotKeyFrame& last = keyFrames[static_cast<size_t>(index)];
        // The time test matters for a single key, where FindSegment returns false at any time:
        // before that key's time the weight is 0.
        return last.snapShotKey == uniqueID && GetCameraShot(keyFrames, index) && time >= last.time ? 1.0f
                                                                                                    : 0.0f;
    }
    if (!GetCameraShot(keyFrames, index) || !GetCameraShot(keyFrames, index + 1))
        return 0.0f;
    // Both tests can match when neighbouring keys name the same shot, and the shares then add up
    // to 1. With r = 0.25, a shot named only by the first key gets 0.75 and one named only by the
    // second gets 0.25.
    float weight = 0.0f;
    if (keyFrames[static_cast<size_t>(index)].snapShotKey == uniqueID)
        weight += 1.0f - r;
    if (keyFrames[static_cast<size_t>(index) + 1].snapShotKey == uniqueID)
        weight += r;
    return weight;
}

CameraShot* TimelineCameraSnapshots::GetCameraShot(const std::vector<SnapshotKeyFrame>& frames, int index)
{
    if (index < 0 || index >= static_cast<int>(frames.size()))
        return nullptr;
    return FindShot(frames[static_cast<size_t>(index)].snapShotKey);
}

// Returns a pointer into the group, not a copy, so changes made through it alter the shot itself.
// The clock is not consulted.
CameraShot* TimelineCameraSnapshots::CopyCurrentShotData()
{
    return GetCameraShot(keyFrames, 0);
}

void TimelineCameraSnapshots::Fix()
{
    if (shots.shots.empty())
    {
        if (const GlobalCameraControllerSettings* global = GlobalCameraControllerSettings::instance())
            shots.shots = global->CreateDefaults();
    }
}

void TimelineCameraSnapshots::LoadDefaults()
{
    const GlobalCameraControllerSettings* global = GlobalCameraControllerSettings::instance();
    if (!global)
        return;
    for (CameraShot& shot : global->CreateDefaults())
    {
        // Tested against the group as it grows, so two defaults whose names differ only in case
        // add one shot. Ids are not compared.
        const bool present = std::any_of(shots.shots.begin(), shots.shots.end(),
                                         [&shot](const CameraShot& existing)
                                         { return EqualsIgnoringCase(existing.name, shot.name); });
        if (!present)
            shots.shots.push_back(std::move(shot));
    }
}

bool TimelineCameraSnapshots::FindSegment(float time, int& index, float& r)
{
    if (keyFrames.empty())
        keyFrames.push_back(SnapshotKeyFrame{});
    const int count = static_cast<int>(keyFrames.size());
    for (int i = 0; i + 1 < count; ++i)
    {
        const float next = keyFrames[static_cast<size_t>(i) + 1].time;
        // The first key whose successor is not yet passed wins. With keys at 2 and 6, time 3 gives
        // index 0 and r = 0.25, time 6 gives r = 1, and time 1 is clamped to r = 0, which holds
        // the first shot.
        if (time <= next)
        {
            index = i;
            r = engine::Mathf::Clamp01(
                FloatRange(keyFrames[static_cast<size_t>(i)].time, next).GetParam(time));
            return true;
        }
    }
    index = count - 1;
    r = 0.0f;
    return false;
}

CameraShot* TimelineCameraSnapshots::FindShot(int32_t uniqueID)
{
    for (CameraShot& shot : shots.shots)
    {
        if (shot.uniqueID == uniqueID)
            return &shot;
    }
    // insert reports true only for an id not seen before, so the group's own look-up, called just
    // for its log message, runs once per id.
    if (reportedMissing.insert(uniqueID).second)
        shots.GetCameraShot(uniqueID);  // Logs the missing id.
    return nullptr;
}

}  // namespace holms
