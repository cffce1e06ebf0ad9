#pragma once

#include "stagetime/paths/SplineNetworkManager.h"

namespace holms
{
class SplinePathConnector;
class StageTimeBlocker;
class StageTimeDirection;
class StageTimeObjectController;

/// Lays out a network manager's per-spline records as the level's authoring would: a record per
/// spline in the order splines are first met, connectors on every spline their node lies on in node
/// order, directions and blockers on their own spline in spline order, and controllers with the spline
/// they start on. For code-built levels (tests, demo content); play only reads what it makes.
///
///     SplineNetworkBuilder(manager).CollectLoadedScenes().Build();
class SplineNetworkBuilder
{
public:
    explicit SplineNetworkBuilder(SplineNetworkManager* manager) : manager(manager) {}

    /// A record for the spline, with empty lists, when it has none yet.
    SplineNetworkBuilder& AddSpline(engine::Spline* spline);
    /// Into the record of every spline in the node's register (not a teleporter's destination).
    SplineNetworkBuilder& AddConnector(SplinePathConnector* connector);
    SplineNetworkBuilder& AddDirection(StageTimeDirection* direction);
    SplineNetworkBuilder& AddBlocker(StageTimeBlocker* blocker);
    /// With the spline of its spawn marker, or of its spline object when it has no spawn marker.
    SplineNetworkBuilder& AddController(StageTimeObjectController* controller);
    /// Every spline, connector, direction, blocker and controller of the loaded scenes, inactive ones
    /// included, in scene order.
    SplineNetworkBuilder& CollectLoadedScenes();

    /// Puts every list in order. True when nothing was refused along the way.
    bool Build();

private:
    SplineNetworkManager::SplineData* Record(engine::Spline* spline);
    void Refuse(const engine::Object* object, const char* what);

    SplineNetworkManager* manager = nullptr;
    bool refused = false;
};

}  // namespace holms
