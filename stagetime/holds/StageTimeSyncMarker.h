#pragma once

#include "foundation/game/CharacterIdentifier.h"
#include "splines/SplineObject.h"

namespace holms
{
class StageTimeObjectController;

/// A place on a spline whose stage time is the moment a watched character passes it, plus an offset; or,
/// once baked, a constant. Hold actions wait for such times while periods are being generated, so a
/// marker can be asked again while it is itself asking a controller: a shared lock makes the inner
/// request answer the last known time instead of recursing.
class StageTimeSyncMarker : public SplineObject
{
public:
    /// Holds the shared lock for its lifetime.
    class DisposableCheckStageTimeLock
    {
    public:
        DisposableCheckStageTimeLock() { isCheckingStageTime = true; }
        ~DisposableCheckStageTimeLock() { isCheckingStageTime = false; }
        DisposableCheckStageTimeLock(const DisposableCheckStageTimeLock&) = delete;
        DisposableCheckStageTimeLock& operator=(const DisposableCheckStageTimeLock&) = delete;
    };

    /// For the jumper (or anyone, with `Unknown`), the first such controller on the marker's spline; for
    /// the two heroes, the controller above that character's object. Null when there is none.
    StageTimeObjectController* GetController() const;
    /// The time at which the controller passes the marker, plus `timeOffset`; -1 when it does not.
    float GetStageTime(StageTimeObjectController* controller) const;
    float GetStageTimeOfMarker() const;
    /// The time every user reads: the baked time of a static marker, else a fresh computation, or the
    /// last computed time while another marker's computation is running.
    float SafeGetStageTimeOfMarker();

    bool IsStatic() const { return staticMarker; }
    /// A change bakes the current time first (when no computation is running).
    void SetIsStatic(bool value);

    template <class V>
    void Fields(V& v)
    {
        SplineObject::Fields(v);
        v("watchCharacter", watchCharacter);
        v("timeOffset", timeOffset);
        v("staticMarker", staticMarker);
        v("bakedStageTime", bakedStageTime);
    }

    static constexpr float GIZMO_HEIGHT = 0.66f;
    static constexpr float GIZMO_WIDTH = 0.1f;

    CharacterIdentifier watchCharacter = CharacterIdentifier::Odile;
    float timeOffset = 0.0f;
    bool staticMarker = false;
    float bakedStageTime = 0.0f;
    float calculatedStageTime = -1.0f;
    static inline bool isCheckingStageTime = false;
};

/// The controller of the live character with that identifier: on the character's object or above it.
/// Null when no such character is loaded.
StageTimeObjectController* FindCharacterController(CharacterIdentifier identifier);

}  // namespace holms
