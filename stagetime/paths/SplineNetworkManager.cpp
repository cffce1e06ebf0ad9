/*
 * Answers which connectors, directions, blockers and controllers belong to a spline, from one list
 * of records held by the singleton manager. Connector, direction and blocker queries fetch the
 * spline's record, appending an empty one if needed, and the searches take the first hit in list
 * order, so they depend on the lists being sorted. Controllers differ in play: nothing here moves
 * them between records as they travel, so their queries walk all records and test where each one
 * stands now. Around serialization the records are converted to and from a plain list.
 */
#include "stagetime/paths/SplineNetworkManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "foundation/collections/ListUtils.h"
#include "foundation/game/CharacterIdentifierHelper.h"
#include "stagetime/objects/StageTimeObjectController.h"
#include "stagetime/paths/SplinePathConnector.h"

namespace holms
{
namespace
{
template <class T>
bool Holds(const std::vector<engine::Ref<T>>& list, const T* item)
{
    return std::any_of(list.begin(), list.end(),
                       [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}

// Tests where the controller stands now, not where it is registered. With a null spline, a
// controller whose object has no spline passes.
bool IsOnSpline(const StageTimeObjectController* controller, const engine::Spline* spline)
{
    const SplineObject* object = controller ? controller->splineObject() : nullptr;
    return object && object->spline() == spline;
}
}  // namespace

// The connector list is told its spline because a connector can lie on several and its inbound
// position is asked per spline.
SplineNetworkManager::SplineData::SplineData(engine::Spline* spline) : spline(spline), connectors(spline) {}

StageTimeObjectController* SplineNetworkManager::SplineData::PopControllerForSplineObject(
    const SplineObject* splineObject)
{
    // A null object has to stop here, or it would match any controller that lacks a spline object
    // or a spawn marker.
    if (!splineObject)
        return nullptr;
    for (auto it = controllers.begin(); it != controllers.end(); ++it)
    {
        StageTimeObjectController* controller = it->Get();
        if (controller &&
            (controller->splineObject() == splineObject || controller->spawnMarker == splineObject))
        {
            // The erase invalidates the iterator, so the pointer is read beforehand and the loop
            // is left at once.
            controllers.erase(it);
            return controller;
        }
    }
    return nullptr;
}

SplineNetworkManager::SplineData& SplineNetworkManager::GetOrCreateDataForSpline(engine::Spline* spline)
{
    SplineNetworkManager* manager = instance();
    if (!manager)
    {
        // A level with splines has a manager; without one the answer is an empty record of no one's.
        static SplineData orphan;
        // The reset drops whatever an earlier caller put in the record. All such callers share
        // this one object, so a reference held across another call sees its content vanish.
        orphan = SplineData(spline);
        return orphan;
    }
    for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
    {
        if (data->spline == spline)
            return *data;
    }
    // Growth moves the pointers but not the records, so references handed out earlier hold.
    // Iterators do not, so this must not be called from inside a walk over splineDataCache.
    manager->splineDataCache.push_back(std::make_unique<SplineData>(spline));
    return *manager->splineDataCache.back();
}

SortedSplinePathConnectorList& SplineNetworkManager::GetConnectorsOnSpline(engine::Spline* spline)
{
    return GetOrCreateDataForSpline(spline).connectors;
}

SortedStageTimeDirectionList& SplineNetworkManager::GetDirectionsOnSpline(engine::Spline* spline)
{
    return GetOrCreateDataForSpline(spline).directions;
}

SortedStageTimeBlockerList& SplineNetworkManager::GetBlockersOnSpline(engine::Spline* spline)
{
    return GetOrCreateDataForSpline(spline).blockers;
}

SplinePathConnector* SplineNetworkManager::FindFirstConnectorAfterSplinePosition(engine::Spline* spline,
                                                                                 float offset)
{
    if (!spline)
    {
        engine::LogError(engine::Format("FindFirstConnectorAfterSplinePosition({0}, {1})", spline, offset));
        return nullptr;
    }
    for (const engine::Ref<SplinePathConnector>& entry : GetConnectorsOnSpline(spline))
    {
        SplinePathConnector* connector = entry.Get();
        // With inbound offsets 2, 5 and 9, an offset of 5 gives the connector at 9: the strict
        // test lets a caller standing on one connector find the following one.
        if (connector && connector->GetInboundPositionOnSpline(spline).offset() > offset)
            return connector;
    }
    return nullptr;
}

SplinePathConnector* SplineNetworkManager::FindConnectorAtSplinePosition(engine::Spline* spline, float offset)
{
    for (const engine::Ref<SplinePathConnector>& entry : GetConnectorsOnSpline(spline))
    {
        SplinePathConnector* connector = entry.Get();
        if (!connector)
            continue;
        const float inbound = connector->GetInboundPositionOnSpline(spline).offset();
        // With inbound offsets 2, 5 and 9, asking for 5 skips the first and returns the second,
        // while asking for 6 stops at 9 and returns null. Stopping there is right only while the
        // list is sorted. The match is exact, so a recomputed offset with a rounding difference
        // finds nothing.
        if (inbound < offset)
            continue;
        return inbound == offset ? connector : nullptr;
    }
    return nullptr;
}

StageTimeDirection* SplineNetworkManager::GetNextDirectionOnSameSpline(const StageTimeDirection* direction,
                                                                       StageTimeObjectController* controller)
{
    if (!direction)
        return nullptr;
    engine::Spline* spline = direction->spline();
    const SortedStageTimeDirectionList& directions = GetDirectionsOnSpline(spline);
    int index = directions.IndexOf(direction);
    // With three directions on a closed spline, index 2 becomes -1 and the loop starts at 0.
    // Starting from index 1 it tries only index 2, and gives null if that one is inactive. A lone
    // direction on a closed spline can be its own successor.
    if (spline && spline->autoClose && index == directions.Count() - 1)
        index = -1;
    for (int i = index + 1; i < directions.Count(); ++i)
    {
        StageTimeDirection* next = directions.list[static_cast<size_t>(i)].Get();
        if (next && next->IsActiveForController(controller))
            return next;
    }
    return nullptr;
}

StageTimeDirection* SplineNetworkManager::FindFirstDirectionOnSplineForController(
    engine::Spline* spline, StageTimeObjectController* controller)
{
    for (const engine::Ref<StageTimeDirection>& entry : GetDirectionsOnSpline(spline))
    {
        StageTimeDirection* direction = entry.Get();
        if (direction && direction->IsActiveForController(controller))
            return direction;
    }
    return nullptr;
}

StageTimeDirection* SplineNetworkManager::FindFirstDirectionAtOrAfterSplinePositionForController(
    engine::Spline* spline, float offset, StageTimeObjectController* controller)
{
    for (const engine::Ref<StageTimeDirection>& entry : GetDirectionsOnSpline(spline))
    {
        StageTimeDirection* direction = entry.Get();
        // For directions at 1, 4 and 8, an offset of 4 tries the one at 4 first and goes on to 8
        // if that is inactive. The offset is tested first, so directions behind it are not asked
        // whether they are active.
        if (direction && !(direction->splineOffset() < offset) &&
            direction->IsActiveForController(controller))
            return direction;
    }
    return nullptr;
}

std::vector<engine::Ref<StageTimeObjectController>> SplineNetworkManager::GetControllersOnSpline(
    engine::Spline* spline)
{
    // Outside play a controller counts as being on the spline it is registered with, wherever its
    // object stands.
    if (!engine::Application::IsPlaying())
        return GetOrCreateDataForSpline(spline).controllers;
    cachedControllerArray.clear();
    if (SplineNetworkManager* manager = instance())
    {
        for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
        {
            for (const engine::Ref<StageTimeObjectController>& entry : data->controllers)
            {
                // Entries are not compared with each other, so a controller registered with two
                // records appears twice.
                if (IsOnSpline(entry.Get(), spline))
                    cachedControllerArray.push_back(entry);
            }
        }
    }
    // Handed out as a copy: a direction or blocker that notifies these controllers may be asked again
    // by them, and the shared list would change under its walk.
    return cachedControllerArray;
}

StageTimeObjectController* SplineNetworkManager::GetFirstControllerOnSpline(engine::Spline* spline,
                                                                            CharacterIdentifier matchID)
{
    // Dereferences the controller, so each use must come after a null check; in play IsOnSpline
    // does that, as it is false for null.
    const auto matches = [matchID](StageTimeObjectController* controller)
    { return CharacterIdentifierHelper::Matches(matchID, controller->characterIdentifier()); };
    if (!engine::Application::IsPlaying())
    {
        for (const engine::Ref<StageTimeObjectController>& entry :
             GetOrCreateDataForSpline(spline).controllers)
        {
            StageTimeObjectController* controller = entry.Get();
            if (controller && matches(controller))
                return controller;
        }
        return nullptr;
    }
    cachedControllerArray.clear();
    SplineNetworkManager* manager = instance();
    if (!manager)
        return nullptr;
    // Among several matches the earliest record wins, then the earliest entry in it, not the one
    // furthest along the spline.
    for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
    {
        for (const engine::Ref<StageTimeObjectController>& entry : data->controllers)
        {
            StageTimeObjectController* controller = entry.Get();
            if (IsOnSpline(controller, spline) && matches(controller))
                return controller;
        }
    }
    return nullptr;
}

std::vector<engine::Ref<StageTimeObjectController>> SplineNetworkManager::GetAllControllers()
{
    std::vector<engine::Ref<StageTimeObjectController>> all;
    if (SplineNetworkManager* manager = instance())
    {
        for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
            all.insert(all.end(), data->controllers.begin(), data->controllers.end());
    }
    return all;
}

std::vector<engine::Ref<engine::Spline>> SplineNetworkManager::GetAllSplines()
{
    std::vector<engine::Ref<engine::Spline>> splines;
    if (SplineNetworkManager* manager = instance())
    {
        // Unfiltered: a record whose spline has been destroyed still adds its entry, so callers
        // should check each reference.
        for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
            splines.push_back(data->spline);
    }
    return splines;
}

std::vector<engine::Ref<engine::Spline>> SplineNetworkManager::GetNetworkedSplineList(engine::Spline* spline)
{
    if (!spline)
        return {};
    // Asking about a spline without a record appends one, and the result is then that spline
    // alone.
    return GenerateSplineNetwork(GetOrCreateDataForSpline(spline)).splines;
}

SplineNetworkManager::SplineNetwork SplineNetworkManager::GenerateSplineNetwork(const SplineData& data)
{
    SplineNetwork network;
    // Say c1 joins A to B and c2 joins B to C. From A the lists begin as A and c1; c1 brings in B
    // and with it c2, and c2 brings in C.
    network.splines.push_back(data.spline);
    network.connectors = data.connectors.list;
    network.controllers = data.controllers;
    // By index: the list grows while it is walked.
    for (size_t i = 0; i < network.connectors.size(); ++i)
    {
        const SplinePathConnector* connector = network.connectors[i].Get();
        if (!connector)
            continue;
        for (engine::Spline* spline : connector->AllSplines())
        {
            // This test ends the walk on looped networks: a spline already listed is not expanded
            // again, so the connector list stops growing once no new spline turns up.
            if (!spline || Holds(network.splines, static_cast<const engine::Spline*>(spline)))
                continue;
            const SplineData& reached = GetOrCreateDataForSpline(spline);
            network.splines.emplace_back(spline);
            ListUtils::AddDisjoint(network.connectors, reached.connectors.list);
            ListUtils::AddDisjoint(network.controllers, reached.controllers);
        }
    }
    return network;
}

// Erases from the live lists that the Get...OnSpline queries return by reference, so it must not
// be called while one of those lists is being walked.
void SplineNetworkManager::SafeRemoveSplineObject(engine::Spline* spline, const SplineObject* splineObject)
{
    SplineNetworkManager* manager = instance();
    if (!manager)
        return;
    for (const std::unique_ptr<SplineData>& data : manager->splineDataCache)
    {
        if (data->spline != spline)
            continue;
        // Only the registration goes; the returned controller is ignored and not destroyed.
        data->PopControllerForSplineObject(splineObject);
        // The object's dynamic type picks the list; one that is neither a direction nor a blocker
        // has only the controller step applied.
        if (const auto* direction = dynamic_cast<const StageTimeDirection*>(splineObject))
            data->directions.SafeRemove(direction);
        else if (const auto* blocker = dynamic_cast<const StageTimeBlocker*>(splineObject))
            data->blockers.SafeRemove(blocker);
    }
}

void SplineNetworkManager::OnBeforeSerialize()
{
    // Emptied first so that repeated saves do not pile up. The live records are copied, not moved,
    // and stay usable afterwards.
    storedSplineData.clear();
    for (const std::unique_ptr<SplineData>& data : splineDataCache)
        storedSplineData.push_back(*data);
}

void SplineNetworkManager::OnAfterDeserialize()
{
    // Frees the records held so far, so references obtained before a load must be fetched again.
    splineDataCache.clear();
    for (SplineData& data : storedSplineData)
        splineDataCache.push_back(std::make_unique<SplineData>(std::move(data)));
    // The elements have been moved from and no longer hold dependable content.
    storedSplineData.clear();
}

}  // namespace holms
