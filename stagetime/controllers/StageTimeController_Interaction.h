#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/render/Texture.h"
#include "stagetime/controllers/FocusCameraSettings.h"
#include "stagetime/controllers/ICameraTakeover.h"
#include "stagetime/controllers/IStageTimeController.h"

namespace holms
{
/// The interaction cut-in: stage time eases forwards by `animationDuration`, holds for `pauseDuration`
/// real seconds and eases back to where it began, while input is blocked (`CINEMATIC`) and the camera
/// blends to an override "STInteraction" on the `Focus` layer and back. Static events let the rest of
/// the game follow it (the manager keeps a summary, `StageTimeInteractionListener`).
class StageTimeController_Interaction : public IStageTimeController
{
public:
    class StageTimeInteractionSettings
    {
    public:
        StageTimeInteractionSettings();
        StageTimeInteractionSettings(const StageTimeInteractionSettings& other) = default;
        StageTimeInteractionSettings& operator=(const StageTimeInteractionSettings& other) = default;

        /// Real seconds of each easing phase: `animationDuration` ÷ `animSpeedMultiplier`, or 0 when the
        /// multiplier is not positive.
        float realDuration() const;

        template <class V>
        void Fields(V& v)
        {
            v("inCurve", inCurve);
            v("outCurve", outCurve);
            v("animSpeedMultiplier", animSpeedMultiplier);
            v("pauseDuration", pauseDuration);
            v("animationDuration", animationDuration);
            v("letterboxCurve", letterboxCurve);
            v("cameraData", cameraData);
            v("colorGradeTexureOverride", colorGradeTexureOverride);
            v("colorGradePower", colorGradePower);
        }

        engine::AnimationCurve inCurve;
        engine::AnimationCurve outCurve;
        float animSpeedMultiplier = 1.0f;
        /// Real seconds held at the far end.
        float pauseDuration = 0.2f;
        /// Stage seconds that stage time moves forwards.
        float animationDuration = 1.0f;
        /// Carried with the data; nothing reads it.
        engine::AnimationCurve letterboxCurve;
        FocusCameraSettings cameraData;
        /// Optional colour-grade table shown during the interaction.
        engine::Ref<engine::Texture> colorGradeTexureOverride;
        /// Colour-grade strength over play progress.
        engine::AnimationCurve colorGradePower;
    };

    enum class State : int32_t
    {
        Entering = 0,
        Active = 1,
        Leaving = 2,
    };

    /// Blocks input, pushes the camera override and raises `OnInteractionStarted`, all at once.
    /// `onFinished` is raised once, at clean-up; with an `owner` it is dropped if that object is
    /// destroyed first.
    explicit StageTimeController_Interaction(const StageTimeInteractionSettings& data,
                                             std::function<void()> onFinished = {},
                                             const engine::Object* owner = nullptr);

    bool isFocused() const override { return _isFocused; }
    void isFocused(bool value) override { _isFocused = value; }
    /// The limits are ignored.
    float GetTargetStageTime(TimeType timeType, float currentStageTime, FloatRange stageTimeLimits) override;
    /// Pops its camera override when still there, unblocks input, raises `OnInteractionFinished` and
    /// then `OnFinished`; runs once.
    void CleanUp() override;
    /// Raises `OnInteractionUpdated` until the interaction has finished.
    void OnPostUpdate(float currentStageTime) override;

    /// Pops the camera override, then takes the controller off the manager (when it is still the
    /// pushed one) or cleans it up.
    void Finish();
    /// Sets the override's power to the camera blend curve at `ratio`.
    void SetCameraPower(float ratio);

    /// Real seconds since the interaction began.
    float GetTimeElapsed() const;
    float GetTotalPlayTime() const;
    /// Elapsed over total; 0 for an interaction of no length.
    float GetPlayRatio() const;
    /// How far stage time is along its forward stretch, 0..1 (1 while held).
    float GetStageTimeRatio() const;
    /// Stage seconds ahead of `stageTimeBegin`.
    float GetStageTimeOffset() const;
    float CalculateStageTime(float ratio) const;
    bool OverrideColorGrade() const;
    engine::Texture* GetColorGradeTexture() const;
    float GetColorGradeStrength() const;

    std::string overrideName = "STInteraction";
    engine::Event<> OnFinished;
    StageTimeInteractionSettings data;
    /// Real seconds into the current state.
    float playTime = 0.0f;
    float stageTimeBegin = 0.0f;

    static inline engine::Event<StageTimeController_Interaction*> OnInteractionStarted;
    static inline engine::Event<StageTimeController_Interaction*> OnInteractionUpdated;
    static inline engine::Event<StageTimeController_Interaction*> OnInteractionBecameActive;
    static inline engine::Event<StageTimeController_Interaction*> OnInteractionEndedActive;
    static inline engine::Event<StageTimeController_Interaction*> OnInteractionFinished;
    State activeState = State::Entering;

private:
    /// Pops this controller's camera override, once, and only while it is still this controller's: a
    /// controller pushed after this one may have replaced it under the same name.
    void ReleaseCameraOverride();

    float Step(float deltaTime, float currentStageTime);
    /// playTime ÷ realDuration, or 0 when the phase has no length.
    float PhaseRatio() const;

    bool _isFocused = false;
    bool cleanedUp = false;
    bool overridePopped = false;
    ICameraTakeover::OverrideHandle cameraOverride;
    engine::Subscription finishedSubscription;
};

}  // namespace holms
