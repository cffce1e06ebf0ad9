#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/paths/SortedSplinePathConnectorList.h"
#include "stagetime/paths/SortedStageTimeBlockerList.h"
#include "stagetime/paths/SortedStageTimeDirectionList.h"

namespace holms
{
class SplineObject;
class SplinePathConnector;
class StageTimeObjectController;

/// The level's directory of what lives on each spline: its path connectors, the stage-time object
/// controllers registered with it (those that start on it), and, in spline order, its stage-time
/// directions and blockers. The records are authored with the level (SplineNetworkBuilder makes them in
/// code); in play the manager only reads them, appends an empty record for a spline that a query asks
/// about and has none, and removes objects on request.
///
/// Every operation is static and reaches the one manager.
class SplineNetworkManager : public SingletonBehaviour<SplineNetworkManager>
{
public:
    /// What the level knows of one spline.
    class SplineData
    {
    public:
        SplineData() = default;
        explicit SplineData(engine::Spline* spline);

        /// The first present controller whose spline object, or spawn marker, is the object; taken out
        /// of `controllers` and returned. Null when there is none.
        StageTimeObjectController* PopControllerForSplineObject(const SplineObject* splineObject);

        template <class V>
        void Fields(V& v)
        {
            v("spline", spline);
            v("connectors", connectors);
            v("controllers", controllers);
            v("directions", directions);
            v("blockers", blockers);
        }

        engine::Ref<engine::Spline> spline;
        SortedSplinePathConnectorList connectors;
        std::vector<engine::Ref<StageTimeObjectController>> controllers;
        SortedStageTimeDirectionList directions;
        SortedStageTimeBlockerList blockers;
    };

    /// The part of the network reachable from one spline through connectors.
    class SplineNetwork
    {
    public:
        std::vector<engine::Ref<engine::Spline>> splines;
        std::vector<engine::Ref<SplinePathConnector>> connectors;
        std::vector<engine::Ref<StageTimeObjectController>> controllers;
    };

    /// The spline's record (the first whose spline is this one; a destroyed spline counts as none), a
    /// new empty one appended when there is none. Records are never freed while the manager lives, so
    /// the reference stays good. Without a manager: an empty record that belongs to nobody, cleared on
    /// every such call.
    static SplineData& GetOrCreateDataForSpline(engine::Spline* spline);
    static SortedSplinePathConnectorList& GetConnectorsOnSpline(engine::Spline* spline);
    static SortedStageTimeDirectionList& GetDirectionsOnSpline(engine::Spline* spline);
    static SortedStageTimeBlockerList& GetBlockersOnSpline(engine::Spline* spline);

    /// The first connector, in list order, whose inbound offset on the spline is strictly greater than
    /// the offset; null when none is. A null spline is an error (logged).
    static SplinePathConnector* FindFirstConnectorAfterSplinePosition(engine::Spline* spline, float offset);
    /// The first connector, in list order, whose inbound offset is not below the offset, when that
    /// inbound offset is exactly the offset; otherwise null.
    static SplinePathConnector* FindConnectorAtSplinePosition(engine::Spline* spline, float offset);

    /// The next direction after this one on its own spline that is active for the controller. On a
    /// closed spline the scan after the last direction starts again at the first; otherwise it never
    /// wraps.
    static StageTimeDirection* GetNextDirectionOnSameSpline(const StageTimeDirection* direction,
                                                            StageTimeObjectController* controller);
    static StageTimeDirection* FindFirstDirectionOnSplineForController(engine::Spline* spline,
                                                                       StageTimeObjectController* controller);
    /// The first direction in list order at or after the offset (exact comparison) and active for the
    /// controller.
    static StageTimeDirection* FindFirstDirectionAtOrAfterSplinePositionForController(
        engine::Spline* spline, float offset, StageTimeObjectController* controller);

    /// In play, every registered controller (records in order, controllers in order) whose spline object
    /// is now on the spline; outside play, the controllers registered with the spline. The result is the
    /// caller's own copy: later queries never change it.
    static std::vector<engine::Ref<StageTimeObjectController>> GetControllersOnSpline(engine::Spline* spline);
    /// The first such controller whose character matches (`CharacterIdentifierHelper::Matches(matchID,
    /// identifier)`, so `Unknown` takes any); null when none does.
    static StageTimeObjectController* GetFirstControllerOnSpline(engine::Spline* spline,
                                                                 CharacterIdentifier matchID);
    /// Every record's controllers, records in order; a controller registered with two records comes
    /// twice. Taken when called.
    static std::vector<engine::Ref<StageTimeObjectController>> GetAllControllers();
    /// Every record's spline, in order; empty without a manager.
    static std::vector<engine::Ref<engine::Spline>> GetAllSplines();
    /// The splines reachable from this one; empty for no spline.
    static std::vector<engine::Ref<engine::Spline>> GetNetworkedSplineList(engine::Spline* spline);
    /// Breadth-first from the record: the start spline, then every spline of every connector met, each
    /// once, with their connectors and controllers.
    static SplineNetwork GenerateSplineNetwork(const SplineData& data);
    /// Takes the object out of every record of the spline: the controller that belongs to it, and the
    /// object itself from the directions or blockers. Nothing without a manager.
    static void SafeRemoveSplineObject(engine::Spline* spline, const SplineObject* splineObject);

    /// The stored form is a plain list of records; in play they live at fixed addresses.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    template <class V>
    void Fields(V& v)
    {
        v("splineDataCache", storedSplineData);
    }

    /// The per-spline records, in authored order.
    std::vector<std::unique_ptr<SplineData>> splineDataCache;

    /// One list that the controller queries fill in play, so that they allocate nothing of their own.
    static inline std::vector<engine::Ref<StageTimeObjectController>> cachedControllerArray;

private:
    /// The records as the level file stores them, between loading and `OnAfterDeserialize`.
    std::vector<SplineData> storedSplineData;
};

}  // namespace holms
