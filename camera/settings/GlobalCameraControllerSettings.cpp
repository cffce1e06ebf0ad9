/*
 * Turns shot recipes into camera shots tied to scene objects, and picks the aspect limits by
 * screen shape. CreateDefaults passes each recipe to SetupShot, which resolves the named objects
 * and adds up to two weighted markers to the tracking list. Although CreateDefaults is const, it
 * can add objects and components to the scene.
 */
#include "camera/settings/GlobalCameraControllerSettings.h"

#include "camera/settings/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/Screen.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/characters/Character.h"

namespace holms
{
const CameraAllowableAspectRatio& GlobalCameraControllerSettings::allowableAspectRatio() const
{
    return IsPortrait() ? portraitAllowableAspectRatio : defaultAllowableAspectRatio;
}

bool GlobalCameraControllerSettings::IsPortrait()
{
    // A square screen counts as landscape. The size is read at each call, so the answer follows a
    // resize.
    return engine::Screen::GetWidth() < engine::Screen::GetHeight();
}

std::vector<CameraShot> GlobalCameraControllerSettings::CreateDefaults() const
{
    std::vector<CameraShot> created;
    created.reserve(shots.size());
    for (const ShotInfo& info : shots)
        created.push_back(SetupShot(info));
    return created;
}

CameraShot GlobalCameraControllerSettings::SetupShot(const ShotInfo& info)
{
    CameraShot shot;
    shot.cameraSettings = info.settings;
    shot.name = info.shotName;
    if (!info.yawTargetName.empty())
        shot.yawTarget.Reset(SceneObjectUtils::FindOrCreateHeirarchy(info.yawTargetName));

    // The shot's own marker gets what the hero marker leaves: a hero weight of 0.3 leaves 0.7. It
    // keeps the full 1 when the hero weight is negative or no hero marker is found.
    float rest = 1.0f;
    if (info.heroCameraWeight >= 0.0f)
    {
        if (CameraTargetWeight* hero = GetDefaultWeight())
        {
            shot.trackingPositions.emplace_back(hero, info.heroCameraWeight);
            rest = 1.0f - info.heroCameraWeight;
        }
    }
    if (!info.createTrackingWeight.empty())
    {
        engine::Transform* holder = SceneObjectUtils::FindOrCreateHeirarchy(info.createTrackingWeight);
        if (holder)
        {
            // An existing marker is reused, so recipes that name the same object share one.
            CameraTargetWeight* marker = holder->GetGameObject()->GetOrAddComponent<CameraTargetWeight>();
            shot.trackingPositions.emplace_back(marker, rest);
        }
    }
    return shot;
}

CameraTargetWeight* GlobalCameraControllerSettings::GetDefaultWeight()
{
    // Characters without a marker are passed over. The search runs anew for each recipe that wants
    // the hero marker.
    for (const Character* character : engine::FindObjectsOfType<Character>(true))
    {
        if (CameraTargetWeight* marker =
                character->GetGameObject()->GetComponentInChildren<CameraTargetWeight>(true))
            return marker;
    }
    return nullptr;
}

const AltTimeManager::GlitchTimeBlendingSettings* GlobalCameraControllerSettings::GlobalGlitchSettings()
{
    const GlobalCameraControllerSettings* global = instance();
    // The pointer leads into the asset itself, so it must not be kept beyond the asset's life.
    return global ? &global->glitchSettings : nullptr;
}

}  // namespace holms
