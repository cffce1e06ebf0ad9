#pragma once

// Trailer capture: the real-time clock is the master timeline (driven by the trailer input manager).
// A list of time keys, in order of their real start times, maps it to stage time and glitch time: in
// each key each clock runs at the key's speed, reached from the previous key's speed along a curve
// over the key's blend time. The keys' camera shots blend in as their keys begin, and each key's state
// machine hears when its key starts and stops being the active one.

#include <string>
#include <vector>

#include "camera/shots/CameraShotData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace holms
{
class TrailerTimeManager : public engine::Behaviour
{
public:
    struct TimeKey
    {
        struct CameraSettings
        {
            template <class V>
            void Fields(V& v)
            {
                v("shot", shot);
                v("curve", curve);
                v("duration", duration);
            }

            engine::Ref<CameraShotData> shot;
            /// The shot's weight over the blend-in, by its fraction.
            engine::AnimationCurve curve;
            /// Seconds of the blend-in.
            float duration = 0.0f;
        };

        struct StageTimeSettings
        {
            /// The clock time that passes `timeInState` real seconds into a key whose speed changes from
            /// `previousSpeed` to `speed` along `curve` over `duration` (integrated at 60 steps a
            /// second), then runs at `speed`.
            float CalculateBlendTime(float previousSpeed, float timeInState) const;

            template <class V>
            void Fields(V& v)
            {
                v("speed", speed);
                v("curve", curve);
                v("duration", duration);
            }

            /// Clock seconds per real second reached in this key.
            float speed = 1.0f;
            /// The change from the previous key's speed, over 0..1.
            engine::AnimationCurve curve;
            /// Real seconds of that change.
            float duration = 0.0f;
        };

        /// The clock time that passes `timeInState` seconds into the key: during the blend as worked
        /// out, after it the precomputed blend amount plus the key's speed for the rest.
        static float GetTimeDuration(const StageTimeSettings& settings, float preCachedDuration,
                                     float previousSpeed, float timeInState);

        template <class V>
        void Fields(V& v)
        {
            v("name", name);
            v("startTime", startTime);
            v("camera", camera);
            v("stageTime", stageTime);
            v("altTime", altTime);
            v("realDuration", realDuration);
            v("stageBlendDuration", stageBlendDuration);
            v("altBlendDuration", altBlendDuration);
            v("stateMachine", stateMachine);
        }

        std::string name;
        /// Real seconds.
        float startTime = 0.0f;
        CameraSettings camera;
        StageTimeSettings stageTime;
        StageTimeSettings altTime;
        float realDuration = 0.0f;
        /// The stage and glitch time that pass during each blend, worked out in the editor.
        float stageBlendDuration = 0.0f;
        float altBlendDuration = 0.0f;
        engine::Ref<engine::StateMachine> stateMachine;
    };

    /// Gives every key without a usable glitch-time curve a straight one at speed 1 and no blend.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The slider and the real-time clock start at 0.
    void Start() override;
    void Update() override;

    /// The enabled manager; the first one in the loaded scenes when none is stored (then stored).
    static TrailerTimeManager* instance();

    /// The debug canvas exists and is active.
    bool showTrailerTime() const;
    /// Activates or deactivates the debug canvas's object.
    void showTrailerTime(bool value) const;

    int GetActiveIndex() const { return activeIndex; }
    /// On a change: `finishStateEvent` to the old key's machine, then `startStateEvent` to the new one's.
    void SetActiveIndex(int value);

    /// The stage (or glitch) time at a real time: the sum of what each started key adds, at least 0.
    float CalculateStateStageTime(float realTime, bool alt) const;
    /// The key that covers the real time: the last one started (key 0 also before its own start); -1
    /// without keys.
    int GetFrameIndexForTime(float realTime) const;
    void UpdateCameraWeights(int index, float realTime);

    template <class V>
    void Fields(V& v)
    {
        v("maxTimeValue", maxTimeValue);
        v("timeSlider", timeSlider);
        v("loopTimers", loopTimers);
        v("keyFrames", keyFrames);
        v("startStateEvent", startStateEvent);
        v("finishStateEvent", finishStateEvent);
        v("childContainer", childContainer);
        v("childNameFormat", childNameFormat);
        v("debugCanvas", debugCanvas);
        v("debugTimeText", debugTimeText);
    }

    bool isSingleton = false;
    float maxTimeValue = 900.0f;
    /// The operator's slider, real seconds.
    float timeSlider = 0.0f;
    /// Wraps real time at the last key's start.
    bool loopTimers = false;
    float lastTimeValue = 0.0f;
    std::vector<TimeKey> keyFrames;
    std::string startStateEvent = "OnStarted";
    std::string finishStateEvent = "OnFinished";
    engine::Ref<engine::Transform> childContainer;
    std::string childNameFormat = "{0}_{1:N0}";
    engine::Ref<engine::CanvasGroup> debugCanvas;
    engine::Ref<engine::Text> debugTimeText;
    int activeIndex = -1;

private:
    void SafeSendEvent(int index, const std::string& eventName) const;

    static inline engine::Ref<TrailerTimeManager> _instance;
};

}  // namespace holms
