#include "camera/settings/GlobalCameraControllerSettings.h"

#include <memory>

#include "camera/settings/CameraControllerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneQueries.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "foundation/scene/SceneObjectUtils.h"
#include "stagetime/StageTimeManager.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/characters/Character.h"
#include "stagetime/controllers/StageTimeController_Focus.h"

namespace holms
{
GlobalCameraControllerSettings::FocusCameraSettings::FocusCameraSettings()
    : cameraBlendCurve(
          {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(0.5f, 1.0f), engine::Keyframe(1.0f, 0.0f)})
{
}

void GlobalCameraControllerSettings::FocusCameraSettings::TakeOverHolmCameraAndInput(
    std::function<void()> onFinished, const engine::Object* owner) const
{
    StageTimeManager* manager = StageTimeManager::instance();
    if (!manager)
    {
        engine::LogError("FocusCameraSettings.TakeOverHolmCameraAndInput: there is no stage time manager");
        return;
    }
    manager->PushTimeController(
        std::make_shared<StageTimeController_Focus>(*this, std::move(onFinished), owner));
}

const CameraAllowableAspectRatio& GlobalCameraControllerSettings::allowableAspectRatio() const
{
    return IsPortrait() ? portraitAllowableAspectRatio : defaultAllowableAspectRatio;
}

bool GlobalCameraControllerSettings::IsPortrait()
{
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
            CameraTargetWeight* marker = holder->GetGameObject()->GetOrAddComponent<CameraTargetWeight>();
            shot.trackingPositions.emplace_back(marker, rest);
        }
    }
    return shot;
}

CameraTargetWeight* GlobalCameraControllerSettings::GetDefaultWeight()
{
    for (const Character* character : engine::FindObjectsOfType<Character>(true))
    {
        if (CameraTargetWeight* marker =
                character->GetGameObject()->GetComponentInChildren<CameraTargetWeight>(true))
            return marker;
    }
    return nullptr;
}

}  // namespace holms
