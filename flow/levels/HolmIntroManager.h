#pragma once

#include "camera/director/CameraPriorityLayer.h"
#include "camera/settings/CameraIntroData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "flow/constellation/HolmConstellation.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "interaction/beacons/EndBeacon.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
class HolmData;

/// Opens every level. When the level is announced (or, started inside a level, at its own start) it
/// takes over stage time and drives it along the intro's curve from where the level stands, blending the
/// intro camera layer in; when the intro's real duration is over it hands stage time back, leaves a
/// backward time block ("Intro") at the intro's end so that the player cannot scrub back into it, and
/// sets the act `Act1`. Intro data that does not drive stage time only blends the camera.
///
/// While it is the pushed stage-time controller the level's input is blocked (`CINEMATIC`).
class HolmIntroManager : public SingletonBehaviour<HolmIntroManager>, public IStageTimeController
{
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isFocused() const override { return _isFocused; }
    /// Blocks the level input for `CINEMATIC` while focused, unblocks it when not.
    void isFocused(bool value) override;
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    /// Leaves the "Intro" block, sets `Act1` and lowers the intro layer to 0.
    void CleanUp() override;
    void OnPostUpdate(float) override {}

    /// `isDirect`: the level was opened directly rather than reached through the constellation.
    void BeginTransition(bool isDirect);

    /// The quick intro's data when the level was opened directly and there is one, else the normal one.
    CameraIntroData* introData() const;
    float introRealDuration() const;
    float introStageTime() const;
    engine::AnimationCurve stageTimeCurve() const;
    CameraPriorityLayer cameraLayer() const;
    engine::AnimationCurve cameraBlendCurve() const;

    template <class V>
    void Fields(V& v)
    {
        v("_introData", _introData);
        v("_introDataSkipConstellation", _introDataSkipConstellation);
        v("quickIntro", quickIntro);
        v("beacon", beacon);
        v("beaconEndAnimationPreview", beaconEndAnimationPreview);
    }

    /// Used after the constellation transition.
    engine::Ref<CameraIntroData> _introData;
    /// Used when the level was opened directly; may be none.
    engine::Ref<CameraIntroData> _introDataSkipConstellation;
    bool quickIntro = false;
    /// The level's end beacon and its preview, for the editor's tools only.
    engine::Ref<EndBeacon> beacon;
    engine::Ref<engine::GameObject> beaconEndAnimationPreview;
    /// Seconds since the intro began (frame time).
    float playTime = 0.0f;
    /// Stage time when the intro began.
    float stageTimeStart = 0.0f;
    bool hasStarted = false;

private:
    void OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState loadState);
    void PushIntro();
    engine::Routine CameraOnlyIntro();
    static float Progress(float playTime, float duration);

    bool _isFocused = false;
    bool subscribed = false;
};

}  // namespace holms
