/*
 * Places this object and two child transforms where the active end beacon and its parts are.
 * FindMimicChildren fills or renames the child slots at start and after each scene load, and
 * Update then copies the poses. Without an active beacon everything stays where it was.
 */
#include "interaction/beacons/EndBeaconMirror.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "interaction/beacons/EndBeacon.h"

namespace holms
{
namespace
{
void Copy(engine::Transform* to, const engine::Transform* from)
{
    // Position and rotation are copied, scale is not. A missing side skips the copy.
    if (to && from)
        to->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
}
}  // namespace

void EndBeaconMirror::Start()
{
    FindMimicChildren();
    engine::SceneManager::sceneLoaded.Add(this, &EndBeaconMirror::OnSceneLoaded);
}

void EndBeaconMirror::Update()
{
    // Outside play mode the slots are checked on every update, so edits to the beacon's parts are
    // picked up without a scene load.
    if (!engine::Application::IsPlaying())
        FindMimicChildren();
    const EndBeacon* beacon = EndBeacon::GetActiveBeacon();
    if (!beacon)
        return;
    // The root goes first because children found by Mimic() hang under it, and moving it later
    // would carry them away from their copied poses.
    Copy(GetTransform(), beacon->GetTransform());
    Copy(topTransform.Get(), beacon->topTransform.Get());
    Copy(lightTransform.Get(), beacon->lightShotTransform.Get());
}

void EndBeaconMirror::OnDestroy()
{
    engine::SceneManager::sceneLoaded.Remove(this, &EndBeaconMirror::OnSceneLoaded);
}

void EndBeaconMirror::FindMimicChildren()
{
    const EndBeacon* beacon = EndBeacon::GetActiveBeacon();
    // A beacon without lightShotTransform leaves both slots untouched, the top one included.
    if (!beacon || !beacon->lightShotTransform)
        return;
    Mimic(topTransform, beacon->topTransform.Get());
    Mimic(lightTransform, beacon->lightShotTransform.Get());
}

void EndBeaconMirror::Mimic(engine::Ref<engine::Transform>& slot, const engine::Transform* target)
{
    if (!target)
        return;
    const std::string& targetName = target->GetGameObject()->GetName();
    const std::string mirrorName = targetName + "(Mirror)";
    engine::Transform* current = slot.Get();
    if (!current)
    {
        // A target called "Top" gives a child of this object called "Top(Mirror)".
        slot.Reset(SceneObjectUtils::FindCreateChild(GetTransform(), mirrorName));
        return;
    }
    // The test is on the prefix only: for target "Top", both "Top(Mirror)" and "Top2" keep their
    // names, while "Lamp" becomes "Top(Mirror)".
    if (!current->GetGameObject()->GetName().starts_with(targetName))
        current->GetGameObject()->SetName(mirrorName);
}

}  // namespace holms
