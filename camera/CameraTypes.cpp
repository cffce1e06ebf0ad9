#include "camera/CameraTypes.h"

#include "camera/AdjustCameraFovForAspectRatio.h"
#include "camera/ApplyCameraDeltaSettings.h"
#include "camera/CameraController.h"
#include "camera/CameraControllerSettings.h"
#include "camera/CameraFacing.h"
#include "camera/CameraIntroData.h"
#include "camera/CameraMain.h"
#include "camera/CameraPitchInputController.h"
#include "camera/CameraShotData.h"
#include "camera/CameraTargetWeight.h"
#include "camera/CenterTransform.h"
#include "camera/CopySceneCamera.h"
#include "camera/CustomCameraShotData.h"
#include "camera/DebugCamera.h"
#include "camera/DrawCameraGizmoOnCamera.h"
#include "camera/EditorIntroCameraPreview.h"
#include "camera/GameCamera.h"
#include "camera/GlobalCameraControllerSettings.h"
#include "camera/InteractiveCameraShot.h"
#include "camera/LerpCameras.h"
#include "camera/LetterboxHelper.h"
#include "camera/LanternCameraLightMagnet.h"
#include "camera/LookAtCamera.h"
#include "camera/MimicCameraRotation.h"
#include "camera/MimicCameraRotationOnlyYLocalSpace.h"
#include "camera/MimicCameraSettings.h"
#include "camera/MimicCameraTransform.h"
#include "camera/MimicPositionWithOffset.h"
#include "camera/MimicTransform.h"
#include "camera/OverrideCameraAspectRatio.h"
#include "camera/PauseCameraController.h"
#include "camera/PortraitXOffsetAnimation.h"
#include "camera/SetCameraLayerWeight.h"
#include "camera/SetCameraWeights.h"
#include "camera/ShakeCameraFromAnimation.h"
#include "camera/SmoothFollowOffset.h"
#include "camera/SmoothMimicRotation.h"
#include "camera/SmoothSplineFollowOffset.h"
#include "camera/SplineCameraController.h"
#include "camera/SplineCameraDeltas.h"
#include "camera/TimelineCameraShotProvider.h"
#include "camera/TimelineCameraSnapshots.h"
#include "camera/UICamera.h"
#include "camera/UICameraCanvas.h"
#include "engine/content/TypeRegistry.h"
#include "interaction/Lantern.h"
#include "engine/effects/BokehDepthOfField.h"
#include "engine/effects/FocusPuller.h"
#include "engine/effects/PostProcessingController.h"
#include "engine/render/Camera.h"
#include "splines/SplineMarker.h"
#include "splines/SplineObject.h"
#include "stagetime/StageTimeDirection.h"
#include "stagetime/StageTimeObjectController.h"

namespace holms
{
void RegisterCameraTypes()
{
    REGISTER_COMPONENT(CameraController);
    REGISTER_COMPONENT(GameCamera);
    REGISTER_COMPONENT(CameraPitchInputController);
    REGISTER_COMPONENT(ShakeCameraFromAnimation);
    REGISTER_COMPONENT(CameraShotData);
    REGISTER_COMPONENT(InteractiveCameraShot);
    REGISTER_COMPONENT(CustomCameraShotData);
    REGISTER_COMPONENT(TimelineCameraShotProvider);
    REGISTER_COMPONENT(SplineCameraController);
    REGISTER_COMPONENT(SplineCameraDeltas);
    REGISTER_COMPONENT(SetCameraLayerWeight);
    REGISTER_COMPONENT(SetCameraWeights);
    REGISTER_COMPONENT(OverrideCameraAspectRatio);
    REGISTER_COMPONENT(AdjustCameraFovForAspectRatio);
    REGISTER_COMPONENT(PortraitXOffsetAnimation);
    REGISTER_COMPONENT(ApplyCameraDeltaSettings);
    REGISTER_COMPONENT(TimelineCameraSnapshots);
    REGISTER_COMPONENT(CameraTargetWeight);
    REGISTER_COMPONENT(CameraFacing);
    REGISTER_COMPONENT(CenterTransform);
    REGISTER_COMPONENT(CopySceneCamera);
    REGISTER_COMPONENT(LookAtCamera);
    REGISTER_COMPONENT(LanternCameraLightMagnet);
    REGISTER_COMPONENT(MimicCameraRotation);
    REGISTER_COMPONENT(MimicCameraRotationOnlyYLocalSpace);
    REGISTER_COMPONENT(MimicCameraSettings);
    REGISTER_COMPONENT(MimicCameraTransform);
    REGISTER_COMPONENT(MimicPositionWithOffset);
    REGISTER_COMPONENT(MimicTransform);
    REGISTER_COMPONENT(SmoothFollowOffset);
    REGISTER_COMPONENT(SmoothMimicRotation);
    REGISTER_COMPONENT(SmoothSplineFollowOffset);
    REGISTER_COMPONENT(CameraMain);
    REGISTER_COMPONENT(LetterboxHelper);
    REGISTER_COMPONENT(UICamera);
    REGISTER_COMPONENT(UICameraCanvas);
    REGISTER_COMPONENT(PauseCameraController);
    REGISTER_COMPONENT(EditorIntroCameraPreview);
    REGISTER_COMPONENT(DrawCameraGizmoOnCamera);
    REGISTER_COMPONENT(LerpCameras);
    REGISTER_COMPONENT(DebugCamera);
    // The engine's camera is stored in levels with the camera components.
    engine::TypeRegistry::RegisterComponent<engine::Camera>("Camera");
    // The depth-of-field effects the rig drives live on its cameras.
    engine::TypeRegistry::RegisterComponent<engine::BokehDepthOfField>("BokehDepthOfField");
    engine::TypeRegistry::RegisterComponent<engine::PostProcessingController>("PostProcessingController");
    engine::TypeRegistry::RegisterComponent<engine::FocusPuller>("FocusPuller");
    REGISTER_DATA_ASSET(CameraControllerSettings);
    REGISTER_DATA_ASSET(CameraIntroData);
    REGISTER_DATA_ASSET(GlobalCameraControllerSettings);
    // The portrait table follows the loaded level whether or not a rig exists yet.
    GameCamera::SubscribeToLevelChanges();
}

}  // namespace holms
