/*
 * Carries out state-machine commands on characters, lanterns, flowers and the camera. An action
 * resolves its inputs to scene objects and components when its state is entered, and checks for
 * null along the way, because a variable may be empty or an object may lack the component. Most
 * then finish in the same call; GetQZSceneObject with everyFrame and LerpToCameraShot stay active
 * and work on in OnUpdate.
 */
#include "flow/fsm/CommandActions.h"

#include "characters/ik/LookAtSplineControl.h"
#include "characters/ik/SplineLookatHelper.h"
#include "engine/core/GameObject.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "flow/fsm/FsmHelp.h"
#include "foundation/activation/IActivated.h"
#include "interaction/elementals/Elemental.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/InteractiveFlower.h"
#include "interaction/lantern/Lantern.h"
#include "interaction/lantern/LanternController.h"
#include "interaction/lantern/LanternHolder.h"
#include "stagetime/characters/Character.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
namespace
{
// Accepts null so that look-ups can be chained without a test at every call.
engine::GameObject* ObjectOf(const engine::Component* component)
{
    return component ? component->GetGameObject() : nullptr;
}

engine::GameObject* CharacterObject(CharacterIdentifier identifier, bool controller)
{
    Character* character = Character::Get(identifier);
    if (!character)
        return nullptr;
    return controller ? ObjectOf(character->controller()) : character->GetGameObject();
}
}  // namespace

void GetQZSceneObject::OnEnter()
{
    Store();
    // Without this Finish the action stays active, which is what lets OnUpdate store again each
    // frame.
    if (!everyFrame)
        Finish();
}

void GetQZSceneObject::OnUpdate()
{
    Store();
}

void GetQZSceneObject::Store()
{
    // Stays null when the character, lantern or controller is absent, and is stored all the same,
    // so the variable does not keep an object from an earlier call.
    engine::GameObject* found = nullptr;
    LanternController* lanterns = LanternController::instance();
    switch (whichObject)
    {
        case QZObjectType::Odile:
            found = CharacterObject(CharacterIdentifier::Odile, false);
            break;
        case QZObjectType::OdileController:
            found = CharacterObject(CharacterIdentifier::Odile, true);
            break;
        case QZObjectType::Cassor:
            found = CharacterObject(CharacterIdentifier::Cassor, false);
            break;
        case QZObjectType::CassorController:
            found = CharacterObject(CharacterIdentifier::Cassor, true);
            break;
        case QZObjectType::Lantern:
            found = lanterns ? ObjectOf(lanterns->lantern.Get()) : nullptr;
            break;
        case QZObjectType::LanternController:
            found = ObjectOf(lanterns);
            break;
    }
    goVariable.Set(Fsm(), engine::Ref<engine::GameObject>(found));
}

void ChangeLookAtTarget::OnEnter()
{
    // Finishing first covers the early return below as well.
    Finish();
    SplineLookatHelper* helper = FsmHelp::GetComponent<SplineLookatHelper>(lookAtHelper, Fsm());
    LookAtSplineControl* control = helper ? helper->lookAt.Get() : nullptr;
    engine::GameObject* target = lookAtTarget.Get(Fsm()).Get();
    // The message names one cause only: with both missing, the helper's look-at component is
    // reported.
    if (!control || !target)
    {
        engine::GameObject* owner = Owner();
        engine::LogError(std::string(owner ? owner->GetName() : std::string("?")) +
                             ": ChangeLookAtTarget is missing " +
                             (control ? "its look-at target" : "the look-at component of its helper"),
                         owner);
        return;
    }
    control->lookAtWho = CharacterIdentifier::Unknown;
    control->lookAtWhat = engine::Ref<engine::Transform>(target->GetTransform());
}

void ActivateTargetObject::Reset()
{
    makeActive = true;
}

void ActivateTargetObject::OnEnter()
{
    // An empty variable is passed over silently; an object without an IActivated component gets a
    // warning.
    if (engine::GameObject* object = activated.Get(Fsm()).Get())
    {
        if (IActivated* target = object->GetComponent<IActivated>())
            target->SetIsActivated(makeActive);
        else
            engine::LogWarning("ActivateTargetObject: " + object->GetName() + " has no activation component",
                               object);
    }
    Finish();
}

void LightLantern::OnEnter()
{
    Finish();
    LanternHolder* holder = FsmHelp::GetOwnerComponent<LanternHolder>(lanternHolder, *this);
    Lantern* target = holder && holder->HasLantern() ? holder->lantern.Get() : nullptr;
    // The given lantern is a fallback, used when there is no holder, the holder is empty or its
    // reference resolves to nothing. A holder's lantern that is already lit does not lead here, so
    // the action then fails even if the given one is unlit.
    if (!target)
        target = FsmHelp::GetComponent<Lantern>(lantern, Fsm());
    if (!target || target->IsLit())
    {
        SendEvent(onFailure);
        return;
    }
    engine::GameObject* spawn = spawnLightHereBeforeTransfer.Get(Fsm()).Get();
    // Without a spawn object the light starts at the lantern's own transform.
    engine::Transform* from = spawn ? spawn->GetTransform() : target->transform();
    // bigLight is tested first, so noEase has no effect when both are set.
    if (bigLight.Get(Fsm()))
        target->BigLight(from);
    else if (noEase.Get(Fsm()))
        target->LightNoEase(from);
    else
        target->Light(from);
    SendEvent(onSuccess);
}

void TransferLightFromFlower::OnEnter()
{
    InteractiveFlower* source = FsmHelp::GetOwnerComponent<InteractiveFlower>(flower, *this);
    engine::GameObject* place = toTransform.Get(Fsm()).Get();
    ElementalContainer* slot = source ? source->elementalArea.Get() : nullptr;
    // A missing flower, slot or destination, or a slot with no element, leaves the scene unchanged
    // and the action still finishes.
    if (slot && place)
    {
        if (Elemental* glob = slot->GetElement())
            glob->TransferToVoid(place->GetTransform());
    }
    Finish();
}

void ShakeCameraAction::OnEnter()
{
    if (engine::Camera* target = FsmHelp::GetOwnerComponent<engine::Camera>(camera, *this))
        settings.Shake(target);
    Finish();
}

void LerpToCameraShot::Reset()
{
    // Defaults of one second and an ease-in-out curve running from (0, 0) to (1, 1).
    duration = engine::FsmFloat(1.0f);
    powerCurve = engine::FsmAnimationCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
}

void LerpToCameraShot::OnEnter()
{
    // Restarts the count on each entry, so a state entered again waits the full duration and can
    // send its event again.
    timer = 0.0f;
    engine::LogError("Unimplemented", Owner());
}

void LerpToCameraShot::OnUpdate()
{
    const float seconds = duration.Get(Fsm());
    // The timer stops growing once past the duration, which limits the event to one per entry.
    // With a duration of 1 and frames of 0.4 s it reads 0.4, 0.8, then 1.2, and the third update
    // sends it.
    if (timer > seconds)
        return;
    timer += engine::Time::GetDeltaTime();
    if (timer > seconds)
        SendEvent(onFinished);
}

}  // namespace holms
