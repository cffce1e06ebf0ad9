/*
 * Moves rigid bodies along recorded paths at a time read from a clock, and can sample real motion
 * into such a recording. In playback, Update works out the elapsed seconds and SetBodiesToTime
 * writes the poses. StartRecording prepares one recorder per list entry, and FixedUpdate then
 * feeds them through RecordStep until a stop condition stores the result. Index i stands for the
 * same body in bodiesToRecord, recordings and the asset's pose lists, so their orders must agree.
 */
#include "stagetime/physics/StageTimePhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "stagetime/clock/TimeTypeUtils.h"

namespace holms
{
namespace
{
// Samples of the inverse of a custom playback curve.
constexpr int kInverseCurveSamples = 1000;
}  // namespace

void StageTimePhysics::Start()
{
    if (bodiesToRecord.empty())
    {
        if (engine::Rigidbody* own = GetComponent<engine::Rigidbody>())
            bodiesToRecord.emplace_back(own);
    }
    for (const engine::Ref<engine::Rigidbody>& entry : bodiesToRecord)
    {
        engine::Rigidbody* body = entry.Get();
        if (!body)
            continue;
        // Playback writes transforms directly, so joints, interpolation and collision response are
        // taken away to keep them from competing with the recorded poses.
        for (engine::Joint* joint : body->GetComponents<engine::Joint>())
            engine::Object::Destroy(joint);
        body->interpolation = engine::RigidbodyInterpolation::None;
        body->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
        body->detectCollisions = false;
    }
    if (MultiRecordedStageTimePhysicsData* recording = physicsRecordingData.Get())
    {
        if (recording->duration == 0.0f)
            recording->UpdateDuration();
    }
}

void StageTimePhysics::OnEnable()
{
    if (state == State::Playback && setStartTimeOnEnable)
        startTime = TimeTypeUtils::GetTime(timeType);
}

void StageTimePhysics::Update()
{
    if (state != State::Playback)
        return;
    float elapsed = TimeTypeUtils::GetTime(timeType) - startTime;
    if (useCustomPlaybackCurve)
        elapsed = playbackCurve.Evaluate(elapsed);
    SetBodiesToTime(elapsed);
}

void StageTimePhysics::FixedUpdate()
{
    if (IsRecording())
        RecordStep();
}

// Undoes the steps of ConvertSceneTimeToPhysicsTime in reverse order. With startTime 10, speed 2
// and no curve, physics time 3 gives 3 / 2 + 10 = 11.5, and 11.5 converts back to 3.
float StageTimePhysics::ConvertPhysicsTimeToSceneTime(float physicsTime)
{
    float p = physicsTime / speed;
    if (useCustomPlaybackCurve)
    {
        // An empty curve means not built yet. Changing playbackCurve later has no effect here
        // until inversePlaybackCurve is emptied.
        if (inversePlaybackCurve.GetLength() == 0)
            inversePlaybackCurve =
                AnimationCurveUtils::GetInverseOfPositiveCurve(playbackCurve, kInverseCurveSamples);
        p = inversePlaybackCurve.Evaluate(p);
    }
    return p + startTime;
}

float StageTimePhysics::ConvertSceneTimeToPhysicsTime(float sceneTime) const
{
    float s = sceneTime - startTime;
    if (useCustomPlaybackCurve)
        s = playbackCurve.Evaluate(s);
    return s * speed;
}

// Speed is applied in here, so pass elapsed seconds before scaling; a result of
// ConvertSceneTimeToPhysicsTime would be scaled twice.
void StageTimePhysics::SetBodiesToTime(float secondsPassed)
{
    const MultiRecordedStageTimePhysicsData* recording = physicsRecordingData.Get();
    if (recording && recording->HasData())
    {
        const int count = static_cast<int>(bodiesToRecord.size());
        for (int i = 0; i < count; ++i)
        {
            engine::Rigidbody* body = bodiesToRecord[static_cast<size_t>(i)].Get();
            // Skipping rather than compacting keeps the later indices in step with the pose lists.
            if (!body || !recording->HasData(i))
                continue;
            const QuantTx pose = recording->CalculateAtTime(i, speed * secondsPassed);
            body->GetTransform()->SetPositionAndRotation(pose.pos + physicsOffset, pose.rot);
        }
        return;
    }
    // Reached only when the multi-body asset is missing or empty. The single recording drives just
    // the first listed body, and physicsOffset is not added.
    const RecordedStageTimePhysicsData* single = data.Get();
    if (!single || single->transformHistory.empty() || bodiesToRecord.empty())
        return;
    engine::Rigidbody* first = bodiesToRecord.front().Get();
    if (!first)
        return;
    const QuantTx pose = single->CalculateAtTime(speed * secondsPassed);
    first->GetTransform()->SetPositionAndRotation(pose.pos, pose.rot);
}

void StageTimePhysics::StartRecording(float step)
{
    if (!physicsRecordingData.Get())
    {
        engine::LogError(engine::Format("{0} cannot record: it has no recording to write into", GetName()),
                         GetGameObject());
        return;
    }
    // Written as a negation so that NaN is refused as well as zero and negative steps. Both
    // refusals come before anything is changed.
    if (!(step > 0.0f))
    {
        engine::LogError(engine::Format("{0} cannot record with a step of {1}", GetName(), step),
                         GetGameObject());
        return;
    }
    // The asset is sampled at the step it was recorded with.
    physicsRecordingData->step = step;
    recordings.clear();
    for (const engine::Ref<engine::Rigidbody>& entry : bodiesToRecord)
    {
        engine::Rigidbody* body = entry.Get();
        if (body)
            body->detectCollisions = true;
        // A missing body still gets a recorder, so that recorder i keeps matching body i.
        recordings.emplace_back(step, body ? body->GetTransform() : nullptr);
    }
    recordingsExist = true;
    state = State::Recording;
    recordingStart = engine::Time::GetFixedTimeAsDouble();
}

// The subtraction is done before narrowing to float, which keeps precision when the clock is
// large. Armed at fixed time 10.00 with a 0.02 step, the handler at 10.02 pushes time 0 and the
// one at 10.04 pushes 0.02.
void StageTimePhysics::RecordStep()
{
    // Fixed-step handlers run before the world steps, so the bodies show the pose of the step before:
    // each pose is pushed at the physics time it was reached.
    const float time = static_cast<float>(engine::Time::GetFixedTimeAsDouble() - recordingStart -
                                          engine::Time::GetFixedDeltaTime());
    // Both flags start true and one failing recorder clears them for good. With no recorders they
    // stay true, so an empty recording ends on its first step.
    bool allAtRest = true;
    bool allBelow = true;
    for (size_t i = 0; i < recordings.size(); ++i)
    {
        RecordedStageTimePhysicsData::Recorder& recorder = recordings[i];
        engine::Rigidbody* body = i < bodiesToRecord.size() ? bodiesToRecord[i].Get() : nullptr;
        if (body)
            recorder.Push(body->GetTransform(), time);
        if (allAtRest)
            allAtRest = recorder.IsAtRest();
        if (allBelow)
            allBelow = recorder.LastStep().pos.y < StopRecordingBelowHeight;
    }
    // Any one condition ends the recording. Resting counts only when enabled, the time limit must
    // be exceeded rather than reached, and the height test covers this object itself as well as
    // all the bodies together.
    const bool stop = (stopRecordingWhenResting && allAtRest) || time > StopRecordingAfterTime ||
                      GetTransform()->GetPosition().y < StopRecordingBelowHeight || allBelow;
    if (!stop)
        return;
    MultiRecordedStageTimePhysicsData* recording = physicsRecordingData.Get();
    if (recording)
    {
        // Old pose lists are replaced as a whole, in recorder order, and the duration is refreshed
        // afterwards because it depends on the new lists.
        recording->transformHistories.clear();
        for (const RecordedStageTimePhysicsData::Recorder& recorder : recordings)
            recording->transformHistories.emplace_back(recorder.Capture());
        recording->UpdateDuration();
    }
    recordings.clear();
    // This makes IsRecording false, so sampling stops. The state remains Recording, and Update
    // poses nothing until it is set back to Playback.
    recordingsExist = false;
    engine::LogMessage(engine::Format("Saving {0}", GetName()), recording);
}

}  // namespace holms
