/*
 * Applies a Holm's pause camera data to the scene: the pivot's rotation, position and height, the
 * spin duration, and the framing of the pause shot. The same apply step runs at start, on the
 * event for a newly loaded Holm and on each pause, and it overwrites the pivot's placement each
 * time, so it can be repeated. The two static subscriptions last from Start to OnDestroy.
 */
#include "flow/menus/PauseCameraController.h"

#include "camera/settings/PauseCameraData.h"
#include "camera/shots/CustomCameraShotData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "flow/GameStateManager.h"
#include "flow/levels/HolmData.h"
#include "flow/menus/PauseMenu.h"
#include "flow/scenes/SceneLoaderManager.h"
#include "foundation/game/CharacterIdentifier.h"
#include "stagetime/animation/StageTimeRotator.h"
#include "stagetime/characters/Character.h"

namespace holms
{
void PauseCameraController::Start()
{
    // A Holm that is already active is applied directly, without waiting for the next load event.
    if (HolmData* holm = GetActiveHolm())
        ApplySettings(holm);
    HolmConstellation::OnLoadedNewHolm.Add(this, &PauseCameraController::OnLoadedNewHolm);
    PauseMenu::OnGamePaused.Add(this, &PauseCameraController::OnGamePaused);
    subscribed = true;
}

void PauseCameraController::OnDestroy()
{
    if (!subscribed)
        return;
    HolmConstellation::OnLoadedNewHolm.Remove(this, &PauseCameraController::OnLoadedNewHolm);
    PauseMenu::OnGamePaused.Remove(this, &PauseCameraController::OnGamePaused);
    subscribed = false;
}

void PauseCameraController::OnLoadedNewHolm(HolmData* holm, HolmConstellation::LoadState /*loadState*/)
{
    ApplySettings(holm);
}

void PauseCameraController::OnGamePaused()
{
    // Applied again at each pause because the height can depend on where the characters stand at
    // that moment.
    ApplySettings(GetActiveHolm());
}

HolmData* PauseCameraController::GetActiveHolm()
{
    return engine::Application::IsPlaying() ? GameStateManager::currentHolm()
                                            : SceneLoaderManager::GetLoadedHolm();
}

int32_t PauseCameraController::GetCameraHash()
{
    const HolmData* holm = GetActiveHolm();
    return holm ? holm->pauseCameraData.GetHashCode() : 0;
}

void PauseCameraController::ApplySettings(HolmData* holm)
{
    if (!holm)
        return;
    const PauseCameraData& data = holm->pauseCameraData;
    engine::Transform* pivot = GetTransform();
    pivot->SetLocalRotation(engine::QuaternionFromEuler({0.0f, data.rotationOffset, 0.0f}));
    pivot->SetLocalPosition(data.centerPosition);

    // Starts from the height of `centerPosition`, which is kept when character heights are not
    // wanted or either character is absent.
    float height = pivot->GetLocalPosition().y;
    if (data.useHeightFromCharacters)
    {
        const Character* cassor = Character::Get(CharacterIdentifier::Cassor);
        const Character* odile = Character::Get(CharacterIdentifier::Odile);
        if (cassor && odile)
            height =
                (cassor->GetTransform()->GetPosition().y + odile->GetTransform()->GetPosition().y) * 0.5f;
    }
    // The limits hold for both sources of height. Characters at 2 and 4 average 3; with a valid
    // range of 0 to 2.5 the pivot ends at 2.5.
    height = engine::Mathf::Clamp(height, data.validHeightRange.Min(), data.validHeightRange.Max());
    engine::Vector3 local = pivot->GetLocalPosition();
    local.y = height;
    pivot->SetLocalPosition(local);

    if (StageTimeRotator* spinner = rotator.Get())
        spinner->loopDuration = data.loopTime;

    // Without a shot the pivot and its spin are already set, and only the framing is skipped.
    CustomCameraShotData* shot = cameraShot.Get();
    if (!shot)
        return;
    if (CameraControllerSettings* settings = data.useSpecificCameraData.Get())
        shot->OverrideCameraSettings(settings);
    // Clearing in the other case keeps a delta applied for an earlier Holm from carrying over to
    // one that has none.
    if (data.addCameraDelta)
        shot->ApplyCameraDelta(data.addCameraSettings);
    else
        shot->ClearCameraDelta();
    if (data.doPortraitOffsetOverride)
    {
        shot->doPortraitOffsetOverride = true;
        shot->portraitLateralOffsetOverride = data.portraitLateralOffsetOverride;
        shot->portraitVerticalOffsetOverride = data.portraitVerticalOffsetOverride;
    }
    if (data.applyCameraLocalPos)
        shot->GetTransform()->SetLocalPosition(data.cameraLocalPos);
}

}  // namespace holms
