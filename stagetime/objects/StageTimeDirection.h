#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "stagetime/objects/ControllerActivatedSplineObject.h"
#include "stagetime/objects/PeriodPointer.h"
#include "stagetime/objects/StageTimePeriod.h"

namespace holms
{
class StageTimeObjectController;

/// A spline object that takes over the shaping of a stage-time object's motion where its controller
/// reaches it. The controller runs up to `approachOffset` on its own with a period tagged with the
/// direction; from then on the direction generates each following period, until it returns one that is
/// not tagged with it and so hands control back.
///
/// The base generates nothing (the empty period): every kind of direction overrides both generations.
class StageTimeDirection : public ControllerActivatedSplineObject
{
public:
    bool IsDirection() const override { return true; }
    void Activated() override;
    void Deactivated() override;
    /// Re-plans the controllers on the spline after the direction itself changed.
    void UpdateController();

    const std::string& GetCustomName() const { return customName; }
    void SetCustomName(const std::string& value) { customName = value; }
    float GetApproachDistance() const { return approachDistance; }
    void SetApproachDistance(float value) { approachDistance = value > 0.0f ? value : 0.0f; }
    float GetLeaveDistance() const { return leaveDistance; }
    void SetLeaveDistance(float value) { leaveDistance = value > 0.0f ? value : 0.0f; }

    /// The offset, less the approach distance, not below 0.
    virtual float approachOffset() const;
    /// The offset plus the leave distance, not beyond the spline's length.
    virtual float leaveOffset() const;

    /// The first period of a controller that spawns on this direction.
    virtual StageTimePeriod GenerateInitialPeriod(StageTimeObjectController* controller);
    /// The period that follows `previous`, tagged with this direction to keep control.
    virtual StageTimePeriod InternalGenerateNextPeriod(const PeriodPointer& previous,
                                                       StageTimeObjectController* controller);
    /// The generation and the cache update in one call.
    StageTimePeriod GenerateNextPeriod(const PeriodPointer& previous, StageTimeObjectController* controller);

    /// How many periods directly before `previous`'s carry this direction.
    int32_t GetPeriodIndex(const PeriodPointer& previous) const;
    /// The latest period before `previous` that does not carry this direction; the empty period when
    /// there is none.
    StageTimePeriod GetPreviousPeriodBeforeThis(const PeriodPointer& previous) const;
    /// Entry `index` of the controller's cached end times; -1 when there is none.
    float GetLastCalculatedTime(const StageTimeObjectController* controller, int32_t index) const;
    std::vector<float>& GetControllerTimings(const StageTimeObjectController* controller);
    /// Records the end times of the controller's run of periods through this direction.
    void UpdateCachedListForController(const PeriodPointer& previous, const StageTimePeriod& period,
                                       const StageTimeObjectController* controller);
    /// Longer, or differing by more than 1e-5 in an entry both have.
    static bool IsNewListBetter(const std::vector<float>& oldList, const std::vector<float>& newList);

    template <class V>
    void Fields(V& v)
    {
        ControllerActivatedSplineObject::Fields(v);
        v("customName", customName);
        v("approachDistance", approachDistance);
        v("leaveDistance", leaveDistance);
    }

    std::string customName;
    float approachDistance = 0.5f;
    float leaveDistance = 0.5f;
    /// Per controller (by instance id, so a destroyed controller is never read through), the end times of
    /// its latest run through this direction. Hashed: every controller that walks through the direction
    /// has an entry, and a level of thousands of objects looks one up for each period it generates.
    std::unordered_map<int32_t, std::vector<float>> cachedPeriodTimers;
    std::vector<float> tmpCacheList;

protected:
    /// A standing period at the direction's position at time 0 with the controller's starting speed.
    StageTimePeriod StandingPeriodHere(StageTimeObjectController* controller);
};

}  // namespace holms
