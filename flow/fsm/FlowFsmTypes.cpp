/*
 * Enters the state-machine actions and one component into the engine's type registries, so that
 * content files can name them. It is one flat list in a single function, with no conditions and no
 * state of its own. An action class that content should be able to use needs its own entry here in
 * addition to its header.
 */
#include "flow/fsm/FlowFsmTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/fsm/FsmActionRegistry.h"
#include "flow/fsm/ActActions.h"
#include "flow/fsm/CommandActions.h"
#include "flow/fsm/FsmHelp.h"
#include "flow/fsm/LevelActions.h"
#include "flow/fsm/MapActions.h"
#include "flow/fsm/ObjectListeners.h"
#include "flow/fsm/PushedTimeActions.h"
#include "flow/fsm/StageTimeSensors.h"
#include "flow/fsm/StateListeners.h"
#include "flow/fsm/TimeActions.h"
#include "flow/fsm/UtilityActions.h"
#include "flow/fsm/VisualActions.h"
#include "flow/levels/HolmData.h"
#include "rendering/outline/OutlineSettings.h"

namespace holms
{
void RegisterFlowFsmTypes()
{
    // Registered as a component because it derives from Behaviour and sits on scene objects; the
    // entries after it use the action macro instead.
    REGISTER_COMPONENT(CheckFsmVariables);
    // The act actions, from SetAct to TestAct. SetActFromVariable and TestAct take their acts
    // through FsmValue inputs, while SetAct holds a plain act.
    REGISTER_FSM_ACTION(SetAct);
    REGISTER_FSM_ACTION(SetActFromVariable);
    REGISTER_FSM_ACTION(GetCurrentAct);
    REGISTER_FSM_ACTION(TestAct);
    REGISTER_FSM_ACTION(QZCompletedLevel);
    REGISTER_FSM_ACTION(QZLoadLevel);
    REGISTER_FSM_ACTION(QZTriggerConstellationCutscene);
    REGISTER_FSM_ACTION(UnlockAchievement);
    REGISTER_FSM_ACTION(MapSelectHolm);
    REGISTER_FSM_ACTION(MapGetHolmID);
    REGISTER_FSM_ACTION(MapGetHolmNumber);
    REGISTER_FSM_ACTION(GetMapHolmTime);
    REGISTER_FSM_ACTION(BlockTime);
    REGISTER_FSM_ACTION(CinematicToTime);
    REGISTER_FSM_ACTION(FocusCameraTakeover);
    REGISTER_FSM_ACTION(InteractionCutIn);
    REGISTER_FSM_ACTION(LerpToTime);
    REGISTER_FSM_ACTION(AutoPlayTime);
    REGISTER_FSM_ACTION(QZAction_StageTime);
    REGISTER_FSM_ACTION(TeleportToNewSpline);
    REGISTER_FSM_ACTION(InputBlocking);
    // From here to LerpToCameraShot come the one-shot commands to characters, lanterns, flowers
    // and the camera. Renaming one of these classes means changing its entry here too, and content
    // that refers to the old name has to follow.
    REGISTER_FSM_ACTION(GetQZSceneObject);
    REGISTER_FSM_ACTION(ChangeLookAtTarget);
    REGISTER_FSM_ACTION(ActivateTargetObject);
    REGISTER_FSM_ACTION(LightLantern);
    REGISTER_FSM_ACTION(TransferLightFromFlower);
    REGISTER_FSM_ACTION(ShakeCameraAction);
    // Registered like the others although it moves no camera: on entry it logs an error, and later
    // it sends onFinished. It never calls Finish, so a state that uses it has to leave through
    // that event or another transition.
    REGISTER_FSM_ACTION(LerpToCameraShot);
    REGISTER_FSM_ACTION(OnGameStateChanged);
    REGISTER_FSM_ACTION(OnLoadLevelStarted);
    REGISTER_FSM_ACTION(OnGamePaused);
    REGISTER_FSM_ACTION(OnGlitchTimeChange);
    REGISTER_FSM_ACTION(StageTimeTrigger);
    REGISTER_FSM_ACTION(QZAction_TimeBlockElasticity);
    REGISTER_FSM_ACTION(QZAction_CharacterStageTimeInteractionAction);
    REGISTER_FSM_ACTION(OnPassedSplineMarker);
    REGISTER_FSM_ACTION(OnPassedTimeSyncMarker);
    REGISTER_FSM_ACTION(OnControllerEnteredSweetspot);
    REGISTER_FSM_ACTION(GetControllerSweetspotStrength);
    REGISTER_FSM_ACTION(OnEnteredSweetspot);
    REGISTER_FSM_ACTION(OnAccumulatorChanged);
    REGISTER_FSM_ACTION(OnActivatedObject);
    REGISTER_FSM_ACTION(OnBeaconChanged);
    REGISTER_FSM_ACTION(OnIgniterChanged);
    REGISTER_FSM_ACTION(OnInteractedWithObject);
    REGISTER_FSM_ACTION(OnInteractiveObjectChanged);
    REGISTER_FSM_ACTION(OnLanternChanged);
    REGISTER_FSM_ACTION(OnLanternHolderChanged);
    REGISTER_FSM_ACTION(OnLanternVisiblyGotLight);
    REGISTER_FSM_ACTION(OnLightPhobicChanged);
    REGISTER_FSM_ACTION(AnimatorStateEvent);
    REGISTER_FSM_ACTION(QZAction_SetMaterialColor);
    REGISTER_FSM_ACTION(QZAction_SetLight);
    REGISTER_FSM_ACTION(EmitBurst);
    REGISTER_FSM_ACTION(ToggleParticleEmitter);
    REGISTER_FSM_ACTION(FlashOutlines);
    REGISTER_FSM_ACTION(ShowTutorialGUIAnimation);
    REGISTER_FSM_ACTION(GetTutorialGUIAnimator);
    REGISTER_FSM_ACTION(ErrorIfSceneObjectNull);
    REGISTER_FSM_ACTION(ErrorIfObjectNull);
    REGISTER_FSM_ACTION(QZFsmAnimationCurveMap);
    REGISTER_FSM_ACTION(FloatLerp);
    REGISTER_FSM_ACTION(WrapFloat);
    REGISTER_FSM_ACTION(WrapInt);
    REGISTER_FSM_ACTION(WaitWithBoost);
    REGISTER_FSM_ACTION(WaitWithNormalisedOutput);
}

}  // namespace holms
