#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "characters/jumper/JumperData.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineNode.h"
#include "splines/RotationData.h"
#include "stagetime/holds/StageTimeHold.h"
#include "stagetime/holds/StageTimeSyncMarker.h"

namespace holms
{
/// A node the jumper lands on: the hold writes the landing (the approach), the hold's actions and the
/// launch into the next flight (the leaving). A jumper whose last action ended idle stays for good.
class SplineJumpLandingPoint : public StageTimeHold
{
public:
    enum class TurningPoint : int32_t
    {
        Default = 0,
        PostIdle = 1,
        PreIdle = 2,
        OnDeactivate = 3,
        OnActivate = 4,
    };

    // State numbers of a landing's plan.
    static constexpr int32_t PostLand = 0;
    static constexpr int32_t TurnIn = 1;
    static constexpr int32_t Idle = 2;
    static constexpr int32_t TurnOut = 3;
    static constexpr int32_t PreLaunch = 4;
    static constexpr int32_t DeactivatedIdle = 5;
    static constexpr int32_t Activate = 6;
    static constexpr int32_t Deactivate = 7;

    using Rotations = std::array<RotationData::Type, 8>;

    static constexpr std::array<int32_t, 4> PreActivationStates{DeactivatedIdle, Activate, TurnOut,
                                                                PreLaunch};
    static constexpr std::array<int32_t, 2> StartIdleStates{Idle, PreLaunch};
    static constexpr std::array<int32_t, 3> FinalDeactivationStates{PostLand, Deactivate, DeactivatedIdle};
    static constexpr std::array<int32_t, 2> EndIdleStates{PostLand, Idle};
    static constexpr std::array<int32_t, 3> TransitStates{PostLand, TurnOut, PreLaunch};
    static constexpr std::array<int32_t, 4> IdleStatesPost{PostLand, Idle, TurnOut, PreLaunch};
    static constexpr std::array<int32_t, 4> IdleStatesPre{PostLand, TurnIn, Idle, PreLaunch};
    static constexpr std::array<int32_t, 6> DeactivatedIdleStatesPost{PostLand, Deactivate, DeactivatedIdle,
                                                                      Activate, TurnOut,    PreLaunch};
    static constexpr std::array<int32_t, 6> DeactivatedIdleStatesPre{PostLand,        TurnIn,   Deactivate,
                                                                     DeactivatedIdle, Activate, PreLaunch};
    static constexpr std::array<int32_t, 5> DeactivatedIdleStatesQuick{PostLand, Deactivate, DeactivatedIdle,
                                                                       Activate, PreLaunch};

    static const Rotations NodeRots;
    static const Rotations OutRots;
    static const Rotations InRots;

    /// The hold's own initial period, with both animations the first action's.
    StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller) override;
    /// The landing: slowing to the landing speed onto this node.
    StageTimePeriod GenerateApproachPeriod(const PeriodPointer& previous,
                                           StageTimeObjectController* controller) override;
    /// The launch at air speed to the leave offset, or an open-ended deactivated idle when the last
    /// action ended idle.
    StageTimePeriod GenerateLeavingPeriod(const PeriodPointer& previous,
                                          StageTimeObjectController* controller) override;

    /// An idle duration above 0 or a sync marker.
    bool HasIdle() const { return idleDuration > 0.0f || static_cast<bool>(syncMarker); }
    /// The plan of states this landing plays (authoring).
    std::span<const int32_t> GetStates() const;
    /// The facing per state for a turning point (authoring).
    static const Rotations& GetRotations(TurningPoint timeToTurn);

    template <class V>
    void Fields(V& v)
    {
        StageTimeHold::Fields(v);
        v("node", node);
        v("airMovement", airMovement);
        v("landingMovement", landingMovement);
        v("launchingMovement", launchingMovement);
        v("doDeactivatedIdle", doDeactivatedIdle);
        v("startOrEndShouldIdle", startOrEndShouldIdle);
        v("timeToTurn", timeToTurn);
        v("jumperData", jumperData);
        v("idleDuration", idleDuration);
        v("syncMarker", syncMarker);
        v("fullManualActionData", fullManualActionData);
        v("overrideApproachLeave", overrideApproachLeave);
    }

    engine::Ref<engine::SplineNode> node;
    /// Movement speed indices; through the jumper's table they also name the flight, landing and launch
    /// clips.
    int32_t airMovement = 1;
    int32_t landingMovement = 2;
    int32_t launchingMovement = 3;
    bool doDeactivatedIdle = false;
    bool startOrEndShouldIdle = false;
    TurningPoint timeToTurn = TurningPoint::PostIdle;
    engine::Ref<JumperData> jumperData;
    /// Stage seconds.
    float idleDuration = 0.0f;
    engine::Ref<StageTimeSyncMarker> syncMarker;
    /// Editor flags.
    bool fullManualActionData = false;
    bool overrideApproachLeave = false;

private:
    float SpeedOf(const StageTimeObjectController* controller, int32_t index) const;
};
ENUM_NAMES(SplineJumpLandingPoint::TurningPoint, Default, PostIdle, PreIdle, OnDeactivate, OnActivate)

}  // namespace holms
