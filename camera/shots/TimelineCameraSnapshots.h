#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "camera/shots/CameraShot.h"
#include "camera/shots/CameraShotGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/time/TimeType.h"
#include "stagetime/holds/StageTimeHoldSyncPoint.h"

namespace holms
{
/// A level's camera keyed on a clock: key frames name shots of its group by id, and the shot at a time is
/// the blend of the two keys around it. The camera director takes the one on stage time as its base
/// shot.
class TimelineCameraSnapshots : public engine::Behaviour
{
public:
    struct SnapshotKeyFrame
    {
        template <class V>
        void Fields(V& v)
        {
            v("time", time);
            v("snapShotKey", snapShotKey);
            v("useSyncPoint", useSyncPoint);
            v("syncPoint", syncPoint);
        }

        /// On the component's clock.
        float time = 0.0f;
        /// The `uniqueID` of a shot of the group.
        int32_t snapShotKey = 0;
        /// Authoring aids: the key was placed at a hold's sync point. Play does not read them.
        bool useSyncPoint = false;
        StageTimeHoldSyncPoint syncPoint;
    };

    void Start() override;
    void OnDestroy() override;

    /// The first registered instance on that clock; null when there is none.
    static TimelineCameraSnapshots* GetInstance(TimeType timeType);
    /// The first registered instance; null when there is none.
    static TimelineCameraSnapshots* instance();

    /// The shot at the current time of the component's clock (see `GetCameraForStageTime`).
    std::optional<CameraShot::SnapShot> GetActiveShotWeight();
    /// The blend of the key frames around `time`: the first key's shot before it, the last key's after
    /// it. A key whose shot the group lacks is logged once and the other key's shot stands in; with
    /// neither there is no shot. No key frames at all become one key frame (time 0, key 0).
    std::optional<CameraShot::SnapShot> GetCameraForStageTime(float time);
    /// The share of a shot in the current mix, 0..1.
    float GetShotWeight(int32_t uniqueID);
    /// The shot of a key frame; null (logged once per id) when the group lacks it or the index is out of
    /// range.
    CameraShot* GetCameraShot(const std::vector<SnapshotKeyFrame>& frames, int index);
    /// The shot of key frame 0, or null.
    CameraShot* CopyCurrentShotData();
    /// Fills an empty group with the global default shots.
    void Fix();
    /// Adds each global default shot whose name no shot of the group has (ignoring case).
    void LoadDefaults();

    template <class V>
    void Fields(V& v)
    {
        v("timeType", timeType);
        v("shots", shots);
        v("keyFrames", keyFrames);
    }

    TimeType timeType = TimeType::StageTime;
    CameraShotGroup shots;
    /// Ascending in time.
    std::vector<SnapshotKeyFrame> keyFrames;

private:
    /// The key frames around `time`: index i and the blend r towards i + 1. False past the last key
    /// (and with a single key), where i is the last key.
    bool FindSegment(float time, int& index, float& r);
    CameraShot* FindShot(int32_t uniqueID);

    /// Ids already reported missing, so a missing shot is logged once rather than every frame.
    std::set<int32_t> reportedMissing;

    static inline std::vector<engine::Ref<TimelineCameraSnapshots>> instances;
};

}  // namespace holms
