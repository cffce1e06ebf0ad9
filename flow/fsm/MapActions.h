#pragma once

#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/event/Subscription.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/fsm/FsmValue.h"
#include "flow/levels/HolmID.h"

// The state-machine actions of the overworld map: sail the boat to a marker, and read a marker's level
// id and arrival time for the map's graphs.

namespace holms
{
class HolmReferenceObject;

/// Starts the boat's eased journey to a marker chosen by the save's progression (or the current
/// selection); the marker is selected when the journey ends. Finishes at once, or on the next arrival
/// with `waitForFinish`.
class MapSelectHolm : public engine::FsmStateAction
{
public:
    /// Which marker the map actions take.
    enum class HolmType : int32_t
    {
        Selected = 0,
        LastPlayed = 1,
        LastDiscovered = 2,
        HighestUnlocked = 3,
        HighestCompleted = 4,
    };

    /// The marker of that kind: the map's selection, or the marker of a level id from the save (a level
    /// without a marker falls back as `GameLevelsManager::GetHolmWithId` does). Null without a map.
    static HolmReferenceObject* GetHolm(HolmType type);
    /// The same, with the level id moved `offset` places along the play order first (0: no move).
    static HolmReferenceObject* GetHolm(HolmType type, int32_t offset);

    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

    template <class V>
    void Fields(V& v)
    {
        v("holm", holm);
        v("offset", offset);
        v("animationCurve", animationCurve);
        v("duration", duration);
        v("discoveredSequenceTriggerDelay", discoveredSequenceTriggerDelay);
        v("waitForFinish", waitForFinish);
    }

    HolmType holm = HolmType::Selected;
    engine::FsmInt offset;
    engine::FsmAnimationCurve animationCurve;
    float duration = 0.0f;
    /// Seconds after the start until the marker's discovery check runs; negative: no check.
    float discoveredSequenceTriggerDelay = -1.0f;
    bool waitForFinish = false;

private:
    engine::Subscription arrival;
};
ENUM_NAMES(MapSelectHolm::HolmType, Selected, LastPlayed, LastDiscovered, HighestUnlocked, HighestCompleted)

/// Stores the chosen marker's level id in a variable of kind `Value`; the per-frame step does no work.
/// Finishes unless `everyFrame`.
template <class Value>
class MapHolmIdGetter : public engine::FsmStateAction
{
public:
    void OnEnter() override;

    template <class V>
    void Fields(V& v)
    {
        v("holm", holm);
        v("assignVariable", assignVariable);
        v("everyFrame", everyFrame);
    }

    MapSelectHolm::HolmType holm = MapSelectHolm::HolmType::Selected;
    engine::FsmValue<Value> assignVariable;
    bool everyFrame = false;
};

/// The level id as a `HolmID` enum value.
class MapGetHolmID : public MapHolmIdGetter<HolmID>
{
};

/// The level id as a number.
class MapGetHolmNumber : public MapHolmIdGetter<int32_t>
{
};

/// Stores the stage time at which the boat reaches the chosen marker's memory; repeats every frame
/// while `everyFrame`, else finishes.
class GetMapHolmTime : public engine::FsmStateAction
{
public:
    void OnEnter() override;
    void OnUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("holm", holm);
        v("holmTimeVariable", holmTimeVariable);
        v("everyFrame", everyFrame);
    }

    MapSelectHolm::HolmType holm = MapSelectHolm::HolmType::Selected;
    engine::FsmFloat holmTimeVariable;
    bool everyFrame = true;

private:
    void Store();
};

}  // namespace holms
