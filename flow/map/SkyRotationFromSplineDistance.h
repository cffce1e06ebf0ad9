#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"

namespace holms
{
class HolmReferenceObject;

/// Turns the map's sky by set steps as the selection moves: a memory step horizontally, a level step a
/// little, a step to or from a snapshot vertically. The rotation is applied incrementally, so the sky
/// keeps its scene orientation turned by the accumulated angles.
class SkyRotationFromSplineDistance : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    template <class V>
    void Fields(V& v)
    {
        v("camera", camera);
        v("currH", currH);
        v("deltaHVel", deltaHVel);
        v("deltaVVel", deltaVVel);
        v("currV", currV);
        v("primaryAxisTilt", primaryAxisTilt);
        v("sequenceDelta", sequenceDelta);
        v("holmDelta", holmDelta);
        v("smoothTime", smoothTime);
        v("maxSpeed", maxSpeed);
        v("snapshotVDelta", snapshotVDelta);
        v("snapshotSmooth", snapshotSmooth);
        v("snapshotMaxSpeed", snapshotMaxSpeed);
        v("hTarget", hTarget);
        v("vTarget", vTarget);
        v("sceneTimeH", sceneTimeH);
        v("sceneTimeV", sceneTimeV);
    }

    engine::Ref<engine::Camera> camera;
    float currH = 0.0f;
    float deltaHVel = 0.0f;
    float deltaVVel = 0.0f;
    float currV = 0.0f;
    /// Radians.
    float primaryAxisTilt = -12.0f;
    float sequenceDelta = 200.0f;
    float holmDelta = 10.0f;
    float smoothTime = 1.0f;
    float maxSpeed = 200.0f;
    float snapshotVDelta = 100.0f;
    float snapshotSmooth = 0.1f;
    float snapshotMaxSpeed = 1000.0f;
    float hTarget = 0.0f;
    float vTarget = 0.0f;
    /// Degrees per second of stage time; 0 is off.
    float sceneTimeH = 0.0f;
    float sceneTimeV = 0.0f;
    float prevH = 0.0f;
    float prevV = 0.0f;
    float customSmoothTime = 0.0f;
    engine::Ref<HolmReferenceObject> lastHolm;

private:
    void OnSelected(HolmReferenceObject* holm);
    void OnCustomTransition(HolmReferenceObject* holm, float duration, float animDelay);
    engine::Routine EaseSmoothTime(float target, float over);
    engine::RoutineHandle easeTask;
};

}  // namespace holms
