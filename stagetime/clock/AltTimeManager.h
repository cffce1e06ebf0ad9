#pragma once

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "foundation/time/StageTimeBlockers.h"

namespace holms
{
/// Enters and leaves the level's alternative time, glitch time: while it runs stage time stands and
/// the scrub input drives the glitch clock instead. Entering makes the level input manager the glitch
/// controller, blocks input while the camera blends in and raises `OnEnabledGlitchTime`; leaving lets
/// the `OnDisabledGlitchTime` listeners move the glitch clock's end target and blends the clock there.
/// Elastic time blocks keep the glitch clock between 0 and its end block.
class AltTimeManager : public engine::Behaviour
{
public:
    struct GlitchTimeBlendingSettings
    {
        /// No blend times, easing in on entry and easing down on exit.
        static GlitchTimeBlendingSettings Default();

        template <class V>
        void Fields(V& v)
        {
            v("blendInTime", blendInTime);
            v("blendOutTime", blendOutTime);
            v("cameraIn", cameraIn);
            v("cameraOut", cameraOut);
        }

        float blendInTime = 0.0f;
        float blendOutTime = 0.0f;
        /// Camera layer weight by the blend's time ratio.
        engine::AnimationCurve cameraIn;
        engine::AnimationCurve cameraOut;
    };

    /// The glitch clock's value when glitch time ended, and the target it blends to (preset to that
    /// value); the last handler that writes the target decides.
    using OnEndedGlitchTimeDelegate = engine::Event<float, float&>;
    /// The game-wide blend settings, or null when the game has none.
    using GlobalGlitchSettingsSource = const GlitchTimeBlendingSettings* (*)();

    void Start() override;
    void OnDestroy() override;

    /// `OnFinished` (may be empty) is called once the camera has blended in and input is free again.
    void BeginGlitchTime(std::function<void()> OnFinished);
    void ExitGlitchTime();

    /// The level's own settings when it overrides the global ones; else the global ones, or
    /// `GlitchTimeBlendingSettings::Default()` when there are none.
    GlitchTimeBlendingSettings glitchSettings() const;

    template <class V>
    void Fields(V& v)
    {
        v("endOfTimePushback", endOfTimePushback);
        v("glitchTimeStart", glitchTimeStart);
        v("glitchTimeEndBlock", glitchTimeEndBlock);
        v("overrideGlobalSettings", overrideGlobalSettings);
        v("customGlitchSettings", customGlitchSettings);
    }

    static inline engine::Event<> OnEnabledGlitchTime;
    static inline OnEndedGlitchTimeDelegate OnDisabledGlitchTime;
    static inline bool IsActive = false;
    /// The global camera settings' own, set when the camera's types are registered; null before.
    static inline GlobalGlitchSettingsSource globalGlitchSettings = nullptr;

    /// Soft span of both glitch-clock blocks, and how far past `glitchTimeEndBlock` the clock stops.
    float endOfTimePushback = 0.1f;
    /// The glitch clock's value when the level starts.
    float glitchTimeStart = 0.0f;
    /// Where the forward block's resistance begins.
    float glitchTimeEndBlock = 0.0f;
    bool overrideGlobalSettings = false;
    GlitchTimeBlendingSettings customGlitchSettings;
    engine::RoutineHandle cameraTask;
    engine::RoutineHandle timeFudgeTask;

private:
    engine::Routine BlendCameraTask(engine::AnimationCurve cameraCurve, float duration,
                                    std::function<void()> OnFinished);
    engine::Routine BlendGlitchTimeTask(float targetTime, float duration);
    void DoBlendOutTask(float blendGlitchTime);
    void StopCameraTask();
    void StopTimeFudgeTask();

    std::shared_ptr<StageTimeBlockers::BlockData> backwardBlock;
    std::shared_ptr<StageTimeBlockers::BlockData> forwardBlock;
};

}  // namespace holms
