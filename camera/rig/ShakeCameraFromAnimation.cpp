/*
 * Polls a flag once per frame and turns it into a single shake, sent to the known camera rig or,
 * without one, to the main camera.
 */
#include "camera/rig/ShakeCameraFromAnimation.h"

#include "camera/director/CameraController.h"
#include "camera/rig/GameCamera.h"
#include "engine/render/Camera.h"

namespace holms
{
void ShakeCameraFromAnimation::Start()
{
    if (gameCamera.Get())
        return;
    if (const CameraController* director = CameraController::instance())
        gameCamera = director->gameCamera;
}

void ShakeCameraFromAnimation::Update()
{
    if (!doShake)
        return;
    // Cleared before shaking, so one set flag gives one shake.
    doShake = false;
    shaker.supressRumble = rumbleOff;
    if (GameCamera* rig = gameCamera.Get())
        shaker.Shake(rig);
    else
        shaker.Shake(engine::Camera::GetMain());
}

}  // namespace holms
