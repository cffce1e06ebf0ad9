/*
 * Declares the map controller together with its tunable shots and timings, its event names and its
 * run-time handles. Start may call RunMapIntro, whose snapshot branch comes back later through
 * OnFinishedResolve. Selection events reach the two focus methods, which share FocusCamera and the
 * Fade routine behind it. Fields shows the settings to a visitor by name, while the routine
 * handles and the intro flag stay outside it as state of the current visit.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Easing.h"

namespace engine
{
class StateMachine;
}

namespace holms
{
class CameraShotData;
class GameLevelsInputController;
class GameProgression;
class HolmReferenceObject;

/// Directs one visit to the overworld map: the first selection, whether an intro plays (a memory was
/// just resolved, a new level was unlocked, or the game is new), the snapshot and finale camera shots
/// as the selection moves, and the start of a level when the player enters a marker. It talks to the
/// map's transition state machine by named events.
class MapStateController : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;

    // The marker may be null. A snapshot marker is resolved first; otherwise
    // HighestLevelDiscovered decides between selecting a marker and sending the discovery event.
    void RunMapIntro(GameProgression& progress, HolmReferenceObject* finishedHolm);
    void FocusSnapshotCamera(float target, engine::EasingType ease, float duration, float delay);
    void FocusFinaleCamera(float target, engine::EasingType ease, float duration, float delay);
    // The flag must agree with the handle: true with finaleCameraTask, false with cameraTask. Fade
    // uses the flag, not the reference, to choose which member to clear.
    void FocusCamera(engine::RoutineHandle& routine, CameraShotData* shotData, float target,
                     engine::EasingType ease, float duration, float delay, bool finaleRoutine);
    void OnFinishedResolve();
    /// Whether this visit began with an intro.
    bool playedIntro() const { return _playedIntro; }

    // The visitor sees the quoted names, so renaming a member does not change its key unless the
    // string changes too.
    template <class V>
    void Fields(V& v)
    {
        v("inputController", inputController);
        v("snapshotFocusCamera", snapshotFocusCamera);
        v("camEaseIn", camEaseIn);
        v("durationIn", durationIn);
        v("delayIn", delayIn);
        v("camEaseOut", camEaseOut);
        v("durationOut", durationOut);
        v("delayOut", delayOut);
        v("finaleFocusCamera", finaleFocusCamera);
        v("finaleCamEaseIn", finaleCamEaseIn);
        v("finaleDurationIn", finaleDurationIn);
        v("finaleDelayIn", finaleDelayIn);
        v("finaleCamEaseOut", finaleCamEaseOut);
        v("finaleDurationOut", finaleDurationOut);
        v("finaleDelayOut", finaleDelayOut);
        v("enterHolmCamera", enterHolmCamera);
        v("enterHolmEase", enterHolmEase);
        v("enterHolmDuration", enterHolmDuration);
        v("enterHolmDelay", enterHolmDelay);
        v("holmFadeToBlackTime", holmFadeToBlackTime);
        v("enterSnapshotCamera", enterSnapshotCamera);
        v("enterSnapshotEase", enterSnapshotEase);
        v("enterSnapshotDuration", enterSnapshotDuration);
        v("enterSnapshotDelay", enterSnapshotDelay);
        v("snapshotFadeToBlackTime", snapshotFadeToBlackTime);
        v("transitionStateMachine", transitionStateMachine);
    }

    engine::Ref<GameLevelsInputController> inputController;
    engine::Ref<CameraShotData> snapshotFocusCamera;
    // The "in" values apply when a snapshot marker gains the selection, the "out" values when any
    // other marker does.
    engine::EasingType camEaseIn = engine::EasingType::linear;
    float durationIn = 0.5f;
    float delayIn = 0.0f;
    engine::EasingType camEaseOut = engine::EasingType::linear;
    float durationOut = 0.5f;
    float delayOut = 0.0f;
    engine::Ref<CameraShotData> finaleFocusCamera;
    engine::EasingType finaleCamEaseIn = engine::EasingType::linear;
    float finaleDurationIn = 0.5f;
    float finaleDelayIn = 0.0f;
    engine::EasingType finaleCamEaseOut = engine::EasingType::linear;
    float finaleDurationOut = 0.5f;
    float finaleDelayOut = 0.0f;
    engine::Ref<CameraShotData> enterHolmCamera;
    engine::EasingType enterHolmEase = engine::EasingType::linear;
    // Zero duration and delay put the entry shot at full weight as soon as its fade starts.
    float enterHolmDuration = 0.0f;
    float enterHolmDelay = 0.0f;
    // Time from entering a marker to the request for its level, counted separately from the camera
    // fade.
    float holmFadeToBlackTime = 0.8f;
    engine::Ref<CameraShotData> enterSnapshotCamera;
    engine::EasingType enterSnapshotEase = engine::EasingType::linear;
    float enterSnapshotDuration = 0.0f;
    float enterSnapshotDelay = 0.0f;
    float snapshotFadeToBlackTime = 0.8f;
    // Shared by the snapshot focus shot and both entry shots, so starting one of them stops
    // another. It is empty when no such fade runs.
    engine::RoutineHandle cameraTask;
    // Kept apart from cameraTask so that the finale shot can fade at the same time as a snapshot
    // shot.
    engine::RoutineHandle finaleCameraTask;
    engine::Ref<engine::StateMachine> transitionStateMachine;

    // These strings go to SendEvent exactly as written, so a change here needs the same change in
    // the state machine's events.
    static constexpr const char* ResolveEvent = "GotoNewSequence";
    static constexpr const char* UnlockFinaleEvent = "GotoFinale";
    static constexpr const char* DiscoverMapEvent = "FinshLanternIsland";
    static constexpr const char* WillPlayMapIntro = "WillPlayMapIntro";

    /// Raised before a memory-resolve intro plays.
    static inline engine::Event<> OnMapIntroWillPlay;

private:
    // The Ref is taken by value because a coroutine outlives the call that starts it; a reference
    // to the caller's temporary would dangle after the first wait.
    engine::Routine Fade(engine::Ref<CameraShotData> shot, float target, engine::EasingType ease,
                         float duration, float delay, bool finaleRoutine);
    void SendToTransition(const char* eventName);
    void OnSelectionFocus(HolmReferenceObject* level);
    // Losing the selection starts no fade; the shots go down when OnSelectionFocus hears of the
    // next marker.
    void OnMarkerIgnored(HolmReferenceObject*) {}
    void OnEnteredHolm(HolmReferenceObject* marker);

    // Set in Start before the intro runs.
    bool _playedIntro = false;
};

}  // namespace holms
