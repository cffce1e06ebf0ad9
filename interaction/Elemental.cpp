/*
 * Moves a light glob between containers and through space. `currentOwner` tells both the old and
 * the new container about a change of owner, while `FlyToTransform` either starts a `Flight`
 * routine or begins tracking the target at once. A flight suspends the tracking and restores it on
 * arrival, after which `LateUpdate` keeps the flying part on the target.
 */
#include "interaction/Elemental.h"

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"

namespace holms
{
void Elemental::LateUpdate()
{
    if (const engine::Transform* tracked = worldTrackingTransform.Get())
        flying()->SetPosition(tracked->GetPosition());
}

void Elemental::OnDestroy()
{
    // Leaving through the setter makes the container drop its entry for this glob.
    currentOwner(nullptr);
}

void Elemental::currentOwner(ElementalContainer* container)
{
    if (ElementalContainer* previous = _owner.Get())
        previous->RemoveElemental(this);
    _owner.Reset(container);
    if (!container)
        return;
    Elemental* other = container->GetElement();
    // The second test keeps a glob that the container already names as its element from destroying
    // itself.
    if (other && other != this)
    {
        // The container keeps to one glob: the one it held is let go the usual way, and dies.
        other->currentOwner(nullptr);
        other->Die();
    }
    container->AddElemental(this);
}

void Elemental::AttachToContainer(ElementalContainer* container, const QuickEase* ease, Callback onFinished)
{
    currentOwner(container);
    // Without a container the target is null; with no ease either, the glob then tracks nothing
    // and stays where it is.
    FlyToTransform(container ? container->attachPoint() : nullptr, ease, std::move(onFinished));
}

void Elemental::TransferToVoid(engine::Transform* voidPosition)
{
    worldTrackingTransform.Reset();
    if (StarLightGlob* glob = facade())
        glob->TriggerFlowerToLantern();
    // The container is given up before the flight starts, so it can take another glob while this
    // one is still travelling.
    currentOwner(nullptr);
    const engine::Ref<Elemental> self(this);
    FlyToTransform(voidPosition, &toVoid,
                   [self]
                   {
                       // The glob is looked up again on arrival, and the rest is skipped if the
                       // reference no longer yields it.
                       if (Elemental* elemental = self.Get())
                       {
                           if (StarLightGlob* glob = elemental->facade())
                               glob->TriggerFlowerToLantern();
                           elemental->Die();
                       }
                   });
}

void Elemental::FlyToTransform(engine::Transform* target, const QuickEase* ease, Callback onFinished)
{
    // A delay alone is enough for a routine: delay 0.5 with duration 0 waits, then jumps. No ease,
    // or a sum of zero, arrives without one.
    if (ease && ease->delay + ease->duration > 0.0f)
    {
        if (activeTask.IsRunning())
            StopRoutine(activeTask);
        activeTask = {};
        const engine::RoutineHandle flight =
            StartRoutine(Flight(engine::Ref<engine::Transform>(target), *ease, std::move(onFinished)));
        // A flight that is already over when `StartRoutine` returns must not leave its handle
        // behind.
        if (flight.IsRunning())
            activeTask = flight;
        return;
    }
    worldTrackingTransform.Reset(target);
    if (onFinished)
        onFinished();
}

void Elemental::Die()
{
    engine::Object::Destroy(GetGameObject());
}

engine::Transform* Elemental::flying() const
{
    if (engine::Transform* part = flyingTransform.Get())
        return part;
    return GetTransform();
}

engine::Routine Elemental::Flight(engine::Ref<engine::Transform> target, QuickEase ease, Callback onFinished)
{
    worldTrackingTransform.Reset();
    // Negative time counts off the delay: with delay 0.5 and duration 1 the timer starts at -0.5
    // and movement begins at 0.
    float timer = -ease.delay;
    if (StarLightGlob* glob = facade())
        glob->isTransferring(true);
    engine::Vector3 destination = target ? target->GetPosition() : flying()->GetPosition();
    while (timer < ease.duration)
    {
        timer += engine::Time::GetDeltaTime();
        // The target may move during the flight; if it goes away, its last known position remains
        // the destination.
        if (const engine::Transform* place = target.Get())
            destination = place->GetPosition();
        if (timer >= 0.0f)
        {
            // A flight of no duration (only a delay) jumps when the delay is over.
            const float ratio = ease.duration > 0.0f ? timer / ease.duration : 1.0f;
            flying()->SetPosition(
                engine::Lerp(GetTransform()->GetPosition(), destination, ease.curve.Evaluate(ratio)));
        }
        co_await engine::NextFrame{};
    }
    if (const engine::Transform* place = target.Get())
        destination = place->GetPosition();
    // Lands exactly on the destination, whatever the curve returned for the last ratio, which can
    // exceed 1.
    flying()->SetPosition(destination);
    worldTrackingTransform = target;
    // Cleared before the callback, so that a new flight started from there does not stop this
    // routine, and its handle is not wiped afterwards.
    activeTask = {};
    if (onFinished)
        onFinished();
    if (StarLightGlob* glob = facade())
        glob->isTransferring(false);
}

}  // namespace holms
