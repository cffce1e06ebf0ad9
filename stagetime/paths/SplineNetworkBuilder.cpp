/*
 * Fills a network manager's records from objects that already exist. Each Add call works out which
 * spline its object belongs to, fetches that spline's record through a lookup that appends one on
 * first use, and puts the object in the matching list. An object that leads to no spline is logged
 * and marks the whole builder as refused, while the rest are still recorded. Build belongs at the
 * end of the chain, because it updates the order of the lists and reports whether anything was
 * refused.
 */
#include "stagetime/paths/SplineNetworkBuilder.h"

#include <algorithm>
#include <memory>

#include "engine/core/SceneQueries.h"
#include "engine/log/Log.h"
#include "stagetime/objects/StageTimeBlocker.h"
#include "stagetime/objects/StageTimeDirection.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
// Searches by spline, so repeated calls share one record and the cache keeps the order of first
// calls. The records sit behind unique_ptr, so the returned pointer survives later growth of the
// cache.
SplineNetworkManager::SplineData* SplineNetworkBuilder::Record(engine::Spline* spline)
{
    if (!manager || !spline)
        return nullptr;
    for (const std::unique_ptr<SplineNetworkManager::SplineData>& data : manager->splineDataCache)
    {
        if (data->spline == spline)
            return data.get();
    }
    manager->splineDataCache.push_back(std::make_unique<SplineNetworkManager::SplineData>(spline));
    return manager->splineDataCache.back().get();
}

void SplineNetworkBuilder::Refuse(const engine::Object* object, const char* what)
{
    // Nothing resets this flag, so after one refusal every later Build on this builder returns
    // false.
    refused = true;
    engine::LogError(
        "SplineNetworkBuilder: " + (object ? object->GetName() : std::string("(none)")) + " " + what, object);
}

SplineNetworkBuilder& SplineNetworkBuilder::AddSpline(engine::Spline* spline)
{
    if (!Record(spline))
        Refuse(spline, "cannot be recorded: it needs a spline and a manager");
    return *this;
}

SplineNetworkBuilder& SplineNetworkBuilder::AddConnector(SplinePathConnector* connector)
{
    const engine::SplineNode* node = connector ? connector->splineNode.Get() : nullptr;
    if (!node)
    {
        Refuse(connector, "has no spline node");
        return *this;
    }
    for (const engine::SplineNodeParameter& entry : node->GetParameters())
    {
        // A node on splines A and B puts the connector in both records. An entry without a spline
        // is passed over without a refusal, and the Contains test keeps a repeated call from
        // listing the connector twice.
        SplineNetworkManager::SplineData* data = Record(entry.spline.Get());
        if (data && !data->connectors.Contains(connector))
            data->connectors.Add(connector);
    }
    return *this;
}

SplineNetworkBuilder& SplineNetworkBuilder::AddDirection(StageTimeDirection* direction)
{
    // A null direction and one without a spline both reach Record as null, so one branch refuses
    // both.
    if (SplineNetworkManager::SplineData* data = Record(direction ? direction->spline() : nullptr))
        data->directions.Add(direction);
    else
        Refuse(direction, "has no spline");
    return *this;
}

SplineNetworkBuilder& SplineNetworkBuilder::AddBlocker(StageTimeBlocker* blocker)
{
    if (SplineNetworkManager::SplineData* data = Record(blocker ? blocker->spline() : nullptr))
        data->blockers.Add(blocker);
    else
        Refuse(blocker, "has no spline");
    return *this;
}

SplineNetworkBuilder& SplineNetworkBuilder::AddController(StageTimeObjectController* controller)
{
    const SplineObject* start = nullptr;
    // A spawn marker decides alone: if it lies on no spline the controller is refused, even when
    // its spline object has one.
    if (controller)
        start = controller->spawnMarker ? controller->spawnMarker.Get() : controller->splineObject();
    SplineNetworkManager::SplineData* data = Record(start ? start->spline() : nullptr);
    if (!data)
    {
        Refuse(controller, "does not start on a spline");
        return *this;
    }
    // Only this record is searched, so a controller added again after its start moved to another
    // spline is listed under both.
    const bool listed = std::any_of(data->controllers.begin(), data->controllers.end(),
                                    [controller](const engine::Ref<StageTimeObjectController>& entry)
                                    { return entry.Get() == controller; });
    if (!listed)
        data->controllers.emplace_back(controller);
    return *this;
}

SplineNetworkBuilder& SplineNetworkBuilder::CollectLoadedScenes()
{
    // Splines go first so that the record order follows them; the later passes append only for
    // splines this one did not return.
    for (engine::Spline* spline : engine::FindComponentsInLoadedScenes<engine::Spline>())
        AddSpline(spline);
    for (SplinePathConnector* connector : engine::FindComponentsInLoadedScenes<SplinePathConnector>())
        AddConnector(connector);
    for (StageTimeDirection* direction : engine::FindComponentsInLoadedScenes<StageTimeDirection>())
        AddDirection(direction);
    for (StageTimeBlocker* blocker : engine::FindComponentsInLoadedScenes<StageTimeBlocker>())
        AddBlocker(blocker);
    for (StageTimeObjectController* controller :
         engine::FindComponentsInLoadedScenes<StageTimeObjectController>())
        AddController(controller);
    return *this;
}

bool SplineNetworkBuilder::Build()
{
    if (!manager)
        return false;
    for (const std::unique_ptr<SplineNetworkManager::SplineData>& data : manager->splineDataCache)
    {
        // Controllers are left out: they keep the order in which they were added.
        data->connectors.UpdateSorting();
        data->directions.UpdateSorting();
        data->blockers.UpdateSorting();
    }
    return !refused;
}

}  // namespace holms
