/*
 * Drives one star of the cluster, made of a dot and a bubble that get the same rotation commands.
 * A state change goes to the animator and, in play, to the state machines on the same object. When
 * their reveal is over, `AllowConstellationCompletion` hands control back to the constellation,
 * which then lets the next level in or opens the snapshot.
 */
#include "flow/constellation/HolmStarOrbitingPair.h"

#include "engine/content/Instantiate.h"
#include "engine/core/Application.h"
#include "engine/fsm/StateMachine.h"
#include "engine/log/LogFormat.h"
#include "engine/time/Time.h"
#include "flow/constellation/HolmConstellation.h"
#include "foundation/scene/AnimationUtils.h"

namespace holms
{
namespace
{
// Takes null because the error in `AssignBlueprint` names both objects when either may be the one
// lacking.
std::string NameOf(const engine::Object* object)
{
    return object ? object->GetName() : std::string("null");
}
}  // namespace

void HolmStarOrbitingPair::Awake()
{
    if (!animator)
        animator = GetGameObject()->GetComponent<engine::Animator>();
}

void HolmStarOrbitingPair::LateUpdate()
{
    // A hidden bubble is not placed, but its angle goes on, so that it reappears beside its dot.
    OrbitingStar* hidden = bubble.Get();
    if (hidden && !hidden->IsActiveAndEnabled() && engine::Application::IsPlaying())
        hidden->AdvanceRotation(engine::Time::GetDeltaTime());
}

// Setting the state it already has does nothing, so a reveal is not triggered a second time by a
// repeated request.
void HolmStarOrbitingPair::currentState(StarState state)
{
    if (state != _currentState)
        SetState(state);
}

void HolmStarOrbitingPair::SetState(StarState state)
{
    // Stored before the animator and the state machines are told, so that whatever reacts to the
    // event already reads the new state.
    _currentState = state;
    switch (state)
    {
        // The two lasting states are held in one bool, while the two reveals are one-off triggers
        // that leave the bool as it was.
        case StarState::Undiscovered:
            AnimationUtils::SafeSetBool(animator, boolAnimatorIsComplete, false);
            break;
        case StarState::Revealing:
            AnimationUtils::SafeSetTrigger(animator, triggerDoReveal);
            break;
        case StarState::Revealing_Quick:
            AnimationUtils::SafeSetTrigger(animator, triggerDoPreSnapshotReveal);
            break;
        case StarState::PreviouslyDone:
            AnimationUtils::SafeSetBool(animator, boolAnimatorIsComplete, true);
            break;
    }
    // The reveal is content that ends by calling `AllowConstellationCompletion`. Animator clips carry no
    // events here, so a star's own state machines play that part: they hear each state by its name.
    if (engine::Application::IsPlaying())
    {
        const std::string_view name = engine::EnumToName(state);
        for (engine::StateMachine* machine : GetGameObject()->GetComponents<engine::StateMachine>())
            machine->SendEvent(name);
    }
}

void HolmStarOrbitingPair::SetFocused(bool focused)
{
    AnimationUtils::SafeSetBool(animator, boolIsCameraFocused, focused);
}

void HolmStarOrbitingPair::SetRotation(float rotation)
{
    // Dot and bubble get the same angle so that they stay together; either may be absent.
    for (const engine::Ref<OrbitingStar>& star : {dot, bubble})
    {
        if (OrbitingStar* s = star.Get())
            s->SetRotation(rotation);
    }
}

// The dot answers for the pair, since the setter gives both stars the same value. Without a dot
// the answer is false.
bool HolmStarOrbitingPair::rotationEnabled() const
{
    const OrbitingStar* s = dot.Get();
    return s && s->rotationEnabled();
}

void HolmStarOrbitingPair::rotationEnabled(bool value)
{
    for (const engine::Ref<OrbitingStar>& star : {dot, bubble})
    {
        if (OrbitingStar* s = star.Get())
            s->rotationEnabled(value);
    }
}

void HolmStarOrbitingPair::Collapse(const OrbitingStar::SpeedUpData& data)
{
    for (const engine::Ref<OrbitingStar>& star : {dot, bubble})
    {
        if (OrbitingStar* s = star.Get())
            s->Collapse(data);
    }
    // The stars move by `data`, and the bool tells the pair's animator of the collapse as well.
    AnimationUtils::SafeSetBool(animator, boolAnimatorIsCollapsing, true);
}

// Without a constellation the call has no effect, so a pair can also play its reveal on its own.
void HolmStarOrbitingPair::AllowConstellationCompletion()
{
    if (HolmConstellation* constellation = HolmConstellation::instance())
        constellation->FinishedConstellationAnimation(this);
}

void HolmStarOrbitingPair::SendSnapshotExplosionTrigger(int32_t trigger)
{
    AnimationUtils::SafeSetTrigger(snapshotExplosionAnimator, trigger);
}

void HolmStarOrbitingPair::AssignBlueprint(engine::Blueprint* blueprint)
{
    engine::Transform* attach = attachSnapshotObjectHere.Get();
    // Checked before anything is destroyed, so a failed call leaves the object created earlier in
    // place.
    if (!blueprint || !attach)
    {
        engine::LogErrorFormat(this, "{0}.AssignBlueprint({1}) has nowhere to attach it: {2}",
                               GetGameObject()->GetName(), NameOf(blueprint), NameOf(attach));
        return;
    }
    // Destroyed at once rather than at the end of the frame, so the old object is gone before its
    // replacement appears under the same parent.
    if (engine::GameObject* previous = createdSnapshotObject.Get())
        engine::Object::DestroyImmediate(previous);
    createdSnapshotObject = engine::Instantiate(blueprint, attach);
}

}  // namespace holms
