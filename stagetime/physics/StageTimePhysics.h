#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "foundation/editor/IEditModeBehaviour.h"
#include "foundation/math/AnimationCurveUtils.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/IConfigurableStartTime.h"
#include "stagetime/physics/MultiRecordedStageTimePhysicsData.h"
#include "stagetime/physics/RecordedStageTimePhysicsData.h"

namespace engine
{
class Rigidbody;
}

namespace holms
{
/// Makes a group of rigid bodies follow a recording of their fall instead of the physics world, so they
/// fall when the player scrubs forwards and fly back up when the player scrubs back. Physics time is
/// (clock − `startTime`), optionally reshaped by `playbackCurve`, times `speed`.
///
/// In `Recording` (armed by `StartRecording`) the bodies simulate for real and are sampled every fixed
/// step into `physicsRecordingData` until they rest, fall too low or the time runs out.
class StageTimePhysics : public engine::Behaviour, public IConfigurableStartTime, public IEditModeBehaviour
{
public:
    enum class State
    {
        Playback = 0,
        Recording = 1,
    };

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    float GetStartTime() const override { return startTime; }
    void SetStartTime(float value) override { startTime = value; }
    TimeType GetTimeScale() const override { return timeType; }
    void SetTimeScale(TimeType value) override { timeType = value; }

    /// The clock time at which the recording reaches `physicsTime`.
    float ConvertPhysicsTimeToSceneTime(float physicsTime);
    /// The physics time the recording shows at clock time `sceneTime`.
    float ConvertSceneTimeToPhysicsTime(float sceneTime) const;
    /// Poses every body for `secondsPassed` elapsed (curved) clock seconds.
    void SetBodiesToTime(float secondsPassed);
    /// Nothing: the game never switches to recording by itself.
    void CheckToEnableRecordingMode() {}

    /// Arms a recording: one recorder per listed body from its pose now, sampling every `step` physics
    /// seconds (which becomes the asset's step), with the bodies colliding again; the state becomes
    /// `Recording`. Physics time counts from the next fixed step. Refused with a logged error without a
    /// multi-body asset to write into.
    void StartRecording(float step);
    bool IsRecording() const { return state == State::Recording && recordingsExist; }

    template <class V>
    void Fields(V& v)
    {
        v("physicsOffset", physicsOffset);
        v("timeType", timeType);
        v("startTime", startTime);
        v("state", state);
        v("physicsRecordingData", physicsRecordingData);
        v("data", data);
        v("speed", speed);
        v("StopRecordingAfterTime", StopRecordingAfterTime);
        v("StopRecordingBelowHeight", StopRecordingBelowHeight);
        v("stopRecordingWhenResting", stopRecordingWhenResting);
        v("setStartTimeOnEnable", setStartTimeOnEnable);
        v("useCustomPlaybackCurve", useCustomPlaybackCurve);
        v("playbackCurve", playbackCurve);
        v("bodiesToRecord", bodiesToRecord);
    }

    /// Added to every position of the multi-body recording.
    engine::Vector3 physicsOffset{0.0f};
    TimeType timeType = TimeType::StageTime;
    /// Clock seconds at which physics time is 0.
    float startTime = 0.0f;
    State state = State::Playback;
    engine::Ref<MultiRecordedStageTimePhysicsData> physicsRecordingData;
    /// A one-body recording, used only while the multi-body one has no data.
    engine::Ref<RecordedStageTimePhysicsData> data;
    /// Physics seconds per (curved) clock second.
    float speed = 1.0f;
    /// Physics seconds.
    float StopRecordingAfterTime = 5.0f;
    float StopRecordingBelowHeight = -5.0f;
    bool stopRecordingWhenResting = false;
    bool setStartTimeOnEnable = true;
    bool useCustomPlaybackCurve = false;
    /// Elapsed clock seconds to unscaled physics seconds.
    engine::AnimationCurve playbackCurve = AnimationCurveUtils::Linear();
    /// Made from `playbackCurve` on first use and kept.
    engine::AnimationCurve inversePlaybackCurve;
    /// In the order of the recording's pose lists.
    std::vector<engine::Ref<engine::Rigidbody>> bodiesToRecord;
    /// One per body while a recording runs (`recordingsExist`, even for no bodies at all).
    std::vector<RecordedStageTimePhysicsData::Recorder> recordings;
    bool recordingsExist = false;

private:
    void RecordStep();

    /// The fixed time reached when the recording was armed: its physics time 0.
    double recordingStart = 0.0;
};

ENUM_NAMES(StageTimePhysics::State, Playback, Recording)

}  // namespace holms
