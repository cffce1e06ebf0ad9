/*
 * Hands the shot components to the engine's type registry, one `REGISTER_COMPONENT` line each,
 * when `RegisterCameraShotsTypes` is called.
 */
#include "camera/shots/CameraShotsTypes.h"

#include "camera/settings/CameraControllerSettings.h"
#include "camera/shots/CameraShotData.h"
#include "camera/shots/CustomCameraShotData.h"
#include "camera/shots/InteractiveCameraShot.h"
#include "camera/shots/LanternCameraLightMagnet.h"
#include "camera/shots/SplineCameraController.h"
#include "camera/shots/TimelineCameraShotProvider.h"
#include "camera/shots/TimelineCameraSnapshots.h"
#include "engine/content/TypeRegistry.h"
#include "interaction/lantern/Lantern.h"
#include "stagetime/characters/CameraTargetWeight.h"
#include "stagetime/objects/StageTimeDirection.h"

namespace holms
{
void RegisterCameraShotsTypes()
{
    // These are the behaviours that sit on scene objects. `CameraShot` and `CameraShotGroup` are
    // absent because they are plain values held as fields, not components. A new component that
    // content is to name needs its own line here.
    REGISTER_COMPONENT(CameraShotData);
    REGISTER_COMPONENT(InteractiveCameraShot);
    REGISTER_COMPONENT(CustomCameraShotData);
    REGISTER_COMPONENT(TimelineCameraShotProvider);
    REGISTER_COMPONENT(SplineCameraController);
    REGISTER_COMPONENT(TimelineCameraSnapshots);
    REGISTER_COMPONENT(LanternCameraLightMagnet);
}

}  // namespace holms
