#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/content/FieldBounds.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/IPlayModeBehaviour.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/math/FloatRange.h"
#include "foundation/time/TimeType.h"
#include "stagetime/clock/AltTimeManager.h"
#include "stagetime/clock/ConcreteTimeData.h"
#include "stagetime/clock/GlobalShaderTime.h"
#include "stagetime/controllers/StageTimeControllerRef.h"

namespace holms
{
class StageTimeInteractionListener;

/// The level's one owner of the clocks. Once per frame (as a play-mode behaviour, after the input
/// manager and before everything that reads stage time) it asks exactly one controller for the new time
/// of the clock that controller drives, applies the answer, ticks real time and derives the other clocks:
/// the cumulative clock, the two shader clocks ("_SceneTime", "_GlitchTime") and the combined clock.
///
/// Controller slots: the default (the level's input manager, normally), at most one pushed controller
/// that takes over for a while, and the glitch controller while the alternative time runs. The default is
/// focused exactly when nothing is pushed.
class StageTimeManager : public SingletonBehaviour<StageTimeManager>, public IPlayModeBehaviour
{
public:
    StageTimeManager();
    ~StageTimeManager() override;

    void Awake() override;
    void OnDestroy() override;
    void PlayMode_Initialise() override;
    void PlayMode_Link() override {}
    void PlayMode_Update() override;

    /// The pushed controller if there is one, else the default.
    IStageTimeController* activeController() const;
    /// The active controller when it is a T (or derives from it), else null.
    template <class T>
    T* GetActiveTimeController() const
    {
        return dynamic_cast<T*>(activeController());
    }
    IStageTimeController* GetPushedController() const { return controller.Get(); }
    IStageTimeController* GetDefaultController() const { return defaultController.Get(); }
    IStageTimeController* GetGlitchController() const { return glitchTimeController.Get(); }

    /// The global settings' time smoothing, read afresh.
    float smoothingTime() const;

    /// Replaces any pushed controller (unfocused and cleaned up as `PopTimeController` does), then focuses
    /// the new one and takes focus from the default.
    void PushTimeController(StageTimeControllerRef newController);
    /// Clears the pushed slot, unfocuses and cleans up what was there and focuses the default again.
    /// With nothing pushed nothing changes.
    void PopTimeController();
    /// The new default is focused exactly when nothing is pushed; the previous default is not told.
    void SetDefaultTimeController(StageTimeControllerRef newController);
    void PushGlitchController(StageTimeControllerRef newController);
    /// Clears the glitch slot; the controller keeps its focus when it is also the active controller (the
    /// level input manager usually is both). The argument is not used.
    void PopGlitchController(IStageTimeController* controller);

    /// Takes `pushed` off the manager when it is still the pushed controller (which cleans it up);
    /// otherwise, or without a manager, cleans it up directly. Pushed controllers finish and cancel
    /// through this, so finishing late never removes a controller that has replaced them.
    static void PopTimeControllerIfPushed(IStageTimeController& pushed);

    /// Pushes an automatic playback at `speed` stage seconds per second.
    void BeginAutoPlayback(float speed);
    /// Cancels the pushed controller when it is an automatic playback.
    void CancelAutoPlayback();

    /// The hard limits of a clock from the time-block registry: (0, largest float) without one.
    FloatRange GetStageTimeLimits(TimeType timeType) const;

    bool IsStageTimeInteractionActive() const;
    float GetStageTimeInteractionCompletion() const;
    float GetStageTimeInteractionTimeRatio() const;

    /// The clock of a type in the manager's table. Without a manager (or for a value outside the table)
    /// it is a zero clock, so every read gives 0 and nothing fails. Outside play the manager of the open
    /// scenes is used (editor preview). Valid until the manager is destroyed; read it again each time.
    static const TimeData& Get(TimeType timeType);
    static float GetTime(TimeType timeType) { return Get(timeType).GetTime(); }
    static float GetDeltaTime(TimeType timeType) { return Get(timeType).GetDeltaTime(); }
    /// Moves a clock by hand; its delta becomes the jump. Needs a manager.
    static void SetTime(TimeType timeType, float time);

    /// The writable clock of a type in this manager's table; null for `NONE` and values outside it.
    ConcreteTimeData* GetClock(TimeType timeType) const;

    template <class V>
    void Fields(V& v)
    {
        v("shaderTime", shaderTime);
        v("shaderTimeAlt", shaderTimeAlt);
        v("stageTimeStart", stageTimeStart);
        v("glitchManager", glitchManager);
    }
    void BoundFields(engine::FieldBounds& bounds)
    {
        bounds("stageTimeStart", stageTimeStart, -kMaxStageTimeStart, kMaxStageTimeStart);
    }

    /// The scene shader clock; entries 2 and 3 of the table once play starts.
    GlobalShaderTime shaderTime{TimeType::StageTime, "_SceneTime", 0.03f};
    /// The glitch shader clock.
    GlobalShaderTime shaderTimeAlt{TimeType::AltTime_Glitch, "_GlitchTime", 0.0f};
    /// Stage time at which the level starts; held within ±`kMaxStageTimeStart`.
    float stageTimeStart = 0.0f;
    /// The farthest start a float stage time can still step from by a sixtieth of a second (2^17 s, about
    /// 36 hours): a start past it is clamped with an error.
    static constexpr float kMaxStageTimeStart = 131072.0f;
    /// The level's glitch-time manager, which gives the glitch clock its start; may be empty.
    engine::Ref<AltTimeManager> glitchManager;

private:
    // Applies a controller's answer to a clock, refusing one that is not a number.
    void ApplyControllerTime(ConcreteTimeData& clock, double target, TimeType timeType);
    static StageTimeManager* FindManager();

    StageTimeControllerRef controller;
    StageTimeControllerRef defaultController;
    StageTimeControllerRef glitchTimeController;

    // The clock table. Entries 2 and 3 point at one clock; before play starts they are two unnamed
    // shader clocks of their own, afterwards `shaderTime`.
    std::array<ConcreteTimeData, kClockCount> clocks{};
    std::array<GlobalShaderTime, 2> preplayShaderClocks{GlobalShaderTime(std::string(), 0.03f),
                                                        GlobalShaderTime(std::string(), 0.03f)};
    std::array<ConcreteTimeData*, kClockCount> time{};

    std::unique_ptr<StageTimeInteractionListener> stageTimeInteractionListener;
    // Controllers taken off a slot are kept until the next frame: a controller often removes itself
    // from inside its own call, and must not be freed under its own feet.
    std::vector<StageTimeControllerRef> retiredControllers;
};

}  // namespace holms
