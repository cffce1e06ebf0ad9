/*
 * Runs a light bridge from its use to the end of its cinematic. TurnOn blocks input, shows the
 * bridge and starts two things that report back later: a wait for the user to pass the interaction
 * point, and the cinematic. The first callback leads to the light being drawn from the lantern;
 * the second hides the bridge, turns on the exit blocker and gives input back. Nothing in this
 * code orders the two callbacks, so neither may rely on the other having run.
 */
#include "interaction/beacons/InteractiveLightBridge.h"

#include "characters/animation/CustomLocomotionDirection.h"
#include "engine/core/GameObject.h"
#include "foundation/behaviours/EventExtensions.h"
#include "input/InputManager.h"
#include "interaction/beacons/LightBridgeAnimator.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/lantern/LanternHolder.h"
#include "interaction/lantern/LanternLightTaking.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// These two values apply only when Start fills in missing holds; an interaction point that already
// has a hold keeps its own action index and offset.
constexpr int32_t kBridgeActionIndex = 2;
constexpr float kBridgePointOffset = 0.7f;
}  // namespace

void InteractiveLightBridge::Start()
{
    if (!aborbsLightHere)
        aborbsLightHere.Reset(GetTransform());
    if (ControllerActivatedSplineObject* blocker = exitBlocker.Get())
        blocker->SetIsActivated(false);
    // Only the interaction point's hold is tested. When it is missing, all three points are moved
    // to the first hold found among the children, replacing any hold the two block points had.
    // Without such a child the points stay as they are.
    if (!interactionPoint.interactionPoint.hold)
    {
        const std::vector<CustomLocomotionDirection*> holds =
            GetGameObject()->GetComponentsInChildren<CustomLocomotionDirection>(true);
        if (!holds.empty())
        {
            for (StageTimeHoldSyncPoint* point :
                 {&interactionPoint.interactionPoint, &interactionPoint.blockPoint,
                  &interactionPoint.unInteractiveBlockPoint})
            {
                point->hold.Reset(holds.front());
                point->actionIndex = kBridgeActionIndex;
            }
            // The third point, unInteractiveBlockPoint, gets the same hold and action but keeps
            // its own offset.
            interactionPoint.interactionPoint.offset = kBridgePointOffset;
            interactionPoint.blockPoint.offset = kBridgePointOffset;
        }
    }
    // Again the interaction point decides for all three: if it already has a controller, the block
    // points are not looked up either.
    if (!interactionPoint.interactionPoint.controller)
    {
        interactionPoint.interactionPoint.FindController();
        interactionPoint.blockPoint.FindController();
        interactionPoint.unInteractiveBlockPoint.FindController();
    }
}

void InteractiveLightBridge::Update()
{
    interactionPoint.UpdateForTarget(this);
}

bool InteractiveLightBridge::InternalIsInteractable(StageTimeObjectController* controller)
{
    const LanternHolder* holder =
        controller && controller->IsLanternHolder() ? controller->GetLanternHolder() : nullptr;
    return holder && holder->HasLight();
}

bool InteractiveLightBridge::DoInteract(StageTimeObjectController* controller)
{
    // Tested again at the moment of use, so a refused use returns false before input is blocked or
    // the cinematic starts.
    if (!IsInteractable(controller))
        return false;
    TurnOn(controller);
    return true;
}

void InteractiveLightBridge::TurnOn(StageTimeObjectController* controller)
{
    EventExtensions::CallSafe(OnLightBridgeActivated);
    // OnCinematicFinished lifts this block and must name the same reason.
    if (InputManager* input = InputManager::instance())
        input->BlockInput(InputManager::BlockReason::INTERACTION);
    interactionPoint.Disable();
    if (LightBridgeAnimator* look = lightBridge.Get())
        look->isOn(true);
    // The callbacks run after this method has returned, when the bridge or the user may have been
    // destroyed. They hold Refs and test the bridge before calling it, where a captured raw
    // pointer could dangle.
    const engine::Ref<InteractiveLightBridge> self(this);
    const engine::Ref<StageTimeObjectController> user(controller);
    interactionPoint.WaitForControllerToPassPoint(
        [self, user]
        {
            if (InteractiveLightBridge* bridge = self.Get())
                bridge->OnControllerPassedPoint(user);
        },
        this);
    LanternLightTaking::PushCinematic(
        cinematic,
        [self]
        {
            if (InteractiveLightBridge* bridge = self.Get())
                bridge->OnCinematicFinished();
        },
        this);
}

void InteractiveLightBridge::OnControllerPassedPoint(engine::Ref<StageTimeObjectController> controller)
{
    // The animator's trigger comes before the test for an absorb point, so the bridge reacts to
    // the character even when no light will be drawn.
    if (LightBridgeAnimator* look = lightBridge.Get())
        look->OnCharacterAction();
    if (!aborbsLightHere)
        return;
    const engine::Ref<InteractiveLightBridge> self(this);
    // The glob is handed to the callback only after absorbLightDelay seconds, so the bridge is
    // looked up again at that moment and not now.
    LanternLightTaking::TakeLightAfterDelay(controller, this, absorbLightDelay,
                                            [self](Elemental& glob)
                                            { glob.TransferToLightBridge(self.Get()); });
}

void InteractiveLightBridge::OnCinematicFinished()
{
    // The blocker was switched off in Start and stays off until this first run, so it does not
    // hold anyone during the cinematic.
    if (ControllerActivatedSplineObject* blocker = exitBlocker.Get())
        blocker->SetIsActivated(true);
    if (LightBridgeAnimator* look = lightBridge.Get())
        look->isOn(false);
    if (InputManager* input = InputManager::instance())
        input->UnblockInput(InputManager::BlockReason::INTERACTION);
}

}  // namespace holms
