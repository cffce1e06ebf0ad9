/*
 * Moves its object to one of a list of stored poses, chosen by the open level's index. At start it
 * takes the entry before that index, and when a beacon is lit the entry at the index, so it moves
 * on one entry during a level.
 */
#include "flow/constellation/HolmConstellationPositionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "flow/levels/HolmData.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "interaction/beacons/EndBeacon.h"

namespace holms
{
namespace
{
std::string VectorText(const engine::Vector3& v)
{
    return engine::Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z);
}
}  // namespace

std::string HolmConstellationPositionManager::PositionData::ToString() const
{
    return engine::Format("[p:{0}, r:{1}]", VectorText(position), VectorText(rotation));
}

void HolmConstellationPositionManager::Start()
{
    // A level opens where the previous level's beacon stood (the first level at its own entry).
    if (const HolmData* holm = SceneLoaderManager::GetLoadedHolm())
        PlaceAt(holm->GetHolmIndex() - 1);
    EndBeacon::OnBeaconLit.Add(this, &HolmConstellationPositionManager::OnBeaconLit);
    subscribed = true;
}

void HolmConstellationPositionManager::OnDestroy()
{
    // The beacon event is static and outlives this object, so the listener has to be taken off
    // here.
    if (subscribed)
        EndBeacon::OnBeaconLit.Remove(this, &HolmConstellationPositionManager::OnBeaconLit);
    subscribed = false;
}

void HolmConstellationPositionManager::OnBeaconLit(EndBeacon*)
{
    if (const HolmData* holm = SceneLoaderManager::GetLoadedHolm())
        PlaceAt(holm->GetHolmIndex());
}

// With three entries, the first level's start asks for index -1 and gets entry 0, and an index of
// 5 gets entry 2. The empty list returns first because it has no last entry to clamp to.
void HolmConstellationPositionManager::PlaceAt(int32_t index)
{
    if (transformForHolm.empty())
        return;
    const auto last = static_cast<int32_t>(transformForHolm.size()) - 1;
    const PositionData& pose = transformForHolm[static_cast<size_t>(std::clamp(index, 0, last))];
    engine::Transform* transform = GetGameObject()->GetTransform();
    transform->SetPosition(pose.position);
    transform->SetRotation(engine::QuaternionFromEuler(pose.rotation));
}

}  // namespace holms
