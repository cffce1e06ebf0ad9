#include "characters/CharacterTypes.h"

#include "characters/AnimateOdileCape.h"
#include "characters/BigHairCheat.h"
#include "characters/Character.h"
#include "characters/CharacterAnimator.h"
#include "characters/CharacterData.h"
#include "characters/CharacterFading.h"
#include "characters/CharacterGhost.h"
#include "characters/CharacterGroundingIKSplineBlend.h"
#include "characters/CharacterLookAhead.h"
#include "characters/CharacterSpawnMarker.h"
#include "characters/CustomLocomotionDirection.h"
#include "characters/FootstepPlayer.h"
#include "characters/ForceUpdateCharacterOnMovingSpline.h"
#include "characters/HandHoldPositioner.h"
#include "characters/HeadTargetIK.h"
#include "characters/HideLanternOnHiddenJumper.h"
#include "characters/IKAnimationMapping.h"
#include "characters/JumperData.h"
#include "characters/JumperSplashControl.h"
#include "characters/JumperSplineAudioEventPlayer.h"
#include "characters/LadderClimbHelper.h"
#include "characters/LocomotionDirection.h"
#include "characters/LocomotionTransition.h"
#include "characters/LookAtSplineControl.h"
#include "characters/MirrorCharacterTransform.h"
#include "characters/PlayFootstep.h"
#include "characters/SplineJumpHelper.h"
#include "characters/SplineJumpLandingPoint.h"
#include "characters/SplineLookatHelper.h"
#include "characters/TandemHandHoldController.h"
#include "characters/TandemHandHoldPositioner.h"
#include "characters/TandemHandHoldZone.h"
#include "characters/UIJumperMimic.h"
#include "characters/WispCreator.h"
#include "characters/WispData.h"
#include "characters/WispLifetimeComponents.h"
#include "characters/WispPlaybackSphere.h"
#include "characters/WispPlayer.h"
#include "engine/animation/SecondaryMotionBone.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/physics/Physics.h"
#include "stagetime/StageTimeObjectController.h"
#include "stagetime/TimeBlockingGhosts.h"
#include "stagetime/TimeCanvas.h"

namespace holms
{
void RegisterCharacterTypes()
{
    REGISTER_DATA_ASSET(CharacterData);
    REGISTER_DATA_ASSET(JumperData);
    REGISTER_COMPONENT(Character);
    REGISTER_COMPONENT(CharacterAnimator);
    REGISTER_COMPONENT(CharacterSpawnMarker);
    REGISTER_COMPONENT(FootstepPlayer);
    REGISTER_COMPONENT(LocomotionDirection);
    REGISTER_COMPONENT(LocomotionTransition);
    REGISTER_COMPONENT(CustomLocomotionDirection);
    REGISTER_COMPONENT(PlayFootstep);
    REGISTER_COMPONENT(LadderClimbHelper);
    REGISTER_COMPONENT(ForceUpdateCharacterOnMovingSpline);
    REGISTER_COMPONENT(AnimateOdileCape);
    REGISTER_COMPONENT(SplineJumpLandingPoint);
    REGISTER_COMPONENT(SplineJumpHelper);
    REGISTER_COMPONENT(JumperSplineAudioEventPlayer);
    REGISTER_COMPONENT(JumperSplashControl);
    REGISTER_COMPONENT(UIJumperMimic);
    REGISTER_COMPONENT(HideLanternOnHiddenJumper);
    REGISTER_COMPONENT(TandemHandHoldController);
    REGISTER_COMPONENT(TandemHandHoldPositioner);
    REGISTER_COMPONENT(TandemHandHoldZone);
    REGISTER_COMPONENT(HandHoldPositioner);
    REGISTER_COMPONENT(HeadTargetIK);
    REGISTER_COMPONENT(IKAnimationMapping);
    REGISTER_COMPONENT(CharacterGroundingIKSplineBlend);
    REGISTER_COMPONENT(CharacterLookAhead);
    REGISTER_COMPONENT(LookAtSplineControl);
    REGISTER_COMPONENT(SplineLookatHelper);
    REGISTER_COMPONENT(CharacterFading);
    REGISTER_COMPONENT(CharacterGhost);
    REGISTER_COMPONENT(MirrorCharacterTransform);
    REGISTER_COMPONENT(BigHairCheat);
    // Stage time's time-block ghosts and push-back camera stand on the ghosts and fades above, so they
    // are registered with them.
    REGISTER_COMPONENT(TimeBlockingGhosts);
    REGISTER_COMPONENT(TimeCanvas);
    REGISTER_DATA_ASSET(WispSavedData);
    REGISTER_COMPONENT(WispPlaybackSphere);
    REGISTER_COMPONENT(WispPlayerRealTime);
    REGISTER_COMPONENT(WispPlayerSceneTime);
    REGISTER_COMPONENT(WispScaleOverLifetime);
    REGISTER_COMPONENT(WispSceneTimeTrails);
    REGISTER_COMPONENT(WispCreator);

    // The rig's solver and bone kinds, so that character blueprints can name them.
    engine::TypeRegistry::RegisterComponent<engine::FullBodyBipedIK>("FullBodyBipedIK");
    engine::TypeRegistry::RegisterComponent<engine::LookAtIK>("LookAtIK");
    engine::TypeRegistry::RegisterComponent<engine::AimIK>("AimIK");
    engine::TypeRegistry::RegisterComponent<engine::GrounderFBBIK>("GrounderFBBIK");
    engine::TypeRegistry::RegisterComponent<engine::SecondaryMotionBone>("SecondaryMotionBone");

    // Footsteps probe this layer; scene objects name it by number.
    engine::LayerMask::SetLayerName(FootstepPlayer::kWalkableLayer, FootstepPlayer::kWalkableLayerName);
}

}  // namespace holms
