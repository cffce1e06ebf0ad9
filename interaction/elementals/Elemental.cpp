/*
 * Moves a light glob between lanterns, a vacuum, beacons, bridges and the void, keeping its
 * container and lantern links in step. Each transfer drops the tracked transform, triggers an
 * effect on the glob, updates the links and hands over to FlyToTransform, which starts the Flight
 * routine or, without an ease time, arrives at once. Arrival makes the target the tracked
 * transform, which LateUpdate then follows, and runs a callback that either tells the lantern or
 * destroys the glob.
 */
#include "interaction/elementals/Elemental.h"

#include "engine/core/GameObject.h"
#include "engine/math/VectorMath.h"
#include "engine/time/Time.h"
#include "interaction/beacons/EndBeacon.h"
#include "interaction/beacons/InteractiveLightBridge.h"
#include "interaction/elementals/InteractiveVacuum.h"
#include "interaction/lantern/Lantern.h"

namespace holms
{
void Elemental::LateUpdate()
{
    // Flight empties this reference while it runs, so the two do not both set the position.
    if (const engine::Transform* tracked = worldTrackingTransform.Get())
        flying()->SetPosition(tracked->GetPosition());
}

// Clears both links so that neither the container nor the lantern's event keeps pointing at a
// destroyed elemental.
void Elemental::OnDestroy()
{
    currentOwner(nullptr);
    lantern(nullptr);
}

void Elemental::currentOwner(ElementalContainer* container)
{
    // Leaving comes first, so passing the present owner again removes this elemental and adds it
    // back.
    if (ElementalContainer* previous = _owner.Get())
        previous->RemoveElemental(this);
    _owner.Reset(container);
    if (!container)
        return;
    Elemental* other = container->GetElement();
    if (other && other != this)
    {
        // The container keeps to one glob: the one it held is let go the usual way, and dies.
        other->currentOwner(nullptr);
        other->Die();
    }
    container->AddElemental(this);
}

void Elemental::lantern(Lantern* value)
{
    Lantern* current = _lantern.Get();
    // Subscribing only on a real change keeps a single handler registered, however often the same
    // lantern is set.
    if (value != current)
    {
        if (current)
            current->OnLanternChangedHolder.Remove(this, &Elemental::OnLanternChangedHolder);
        _lantern.Reset(value);
        if (value)
            value->OnLanternChangedHolder.Add(this, &Elemental::OnLanternChangedHolder);
    }
    // Runs even when the lantern is unchanged, so the glob's holder is refreshed. Setting null
    // leaves the last holder in place.
    if (value)
        OnLanternChangedHolder(value);
}

void Elemental::OnLanternChangedHolder(Lantern* changed)
{
    if (StarLightGlob* glob = facade(); glob && changed)
        glob->holder(changed->GetLightHolder());
}

void Elemental::TransferToLantern(Lantern* target)
{
    TransferToLantern(target, target ? &toLantern : nullptr);
}

void Elemental::TransferToLantern(Lantern* target, const QuickEase& customEase)
{
    TransferToLantern(target, &customEase);
}

void Elemental::TransferToLantern(Lantern* target, const QuickEase* ease)
{
    if (!target)
        return;
    worldTrackingTransform.Reset();
    if (StarLightGlob* glob = facade())
        glob->TriggerFlowerToLantern();
    // The lantern may be destroyed during the flight, so the callback holds a Ref and checks it on
    // arrival.
    const engine::Ref<Lantern> arrival(target);
    AttachToContainer(target->containerZone.Get(), ease,
                      [arrival]
                      {
                          if (Lantern* reached = arrival.Get())
                              reached->LightVisiblyArrived();
                      });
    // Linked at departure, so a change of the lantern's holder reaches the glob while it is still
    // flying. With an ease of no length, LightVisiblyArrived has already run by this point.
    lantern(target);
}

void Elemental::TransferToVacuum(InteractiveVacuum* vacuum)
{
    if (!vacuum)
        return;
    worldTrackingTransform.Reset();
    lantern(nullptr);
    if (StarLightGlob* glob = facade())
        glob->TriggerLanternToVizizi();
    // The vacuum's container owns the glob during the flight, and its death on arrival then
    // releases that container through OnDestroy.
    AttachToContainer(vacuum->elementalArea.Get(), &toVacuum, DieOnArrival());
}

void Elemental::TransferToBeacon(EndBeacon* beacon)
{
    if (!beacon)
        return;
    worldTrackingTransform.Reset();
    if (StarLightGlob* glob = facade())
        glob->TriggerLanternToBeacon();
    FlyToAbsorb(beacon->aborbsLightHere.Get(), &beaconAbsorb);
}

void Elemental::TransferToLightBridge(InteractiveLightBridge* bridge)
{
    if (!bridge)
        return;
    worldTrackingTransform.Reset();
    if (StarLightGlob* glob = facade())
        glob->TriggerLanternToBridge();
    FlyToAbsorb(bridge->aborbsLightHere.Get(), &lightBridgeAbsorb);
}

// No container takes the glob here: the old owner and lantern are let go at departure and are free
// for another glob while this one flies.
void Elemental::FlyToAbsorb(engine::Transform* place, const QuickEase* ease)
{
    currentOwner(nullptr);
    lantern(nullptr);
    FlyToTransform(place, ease, DieOnArrival());
}

Elemental::Callback Elemental::DieOnArrival()
{
    // The elemental can be destroyed before the callback runs, so a Ref is captured instead of
    // this.
    const engine::Ref<Elemental> self(this);
    return [self]
    {
        if (Elemental* elemental = self.Get())
            elemental->Die();
    };
}

void Elemental::AttachToContainer(ElementalContainer* container, const QuickEase* ease, Callback onFinished)
{
    currentOwner(container);
    FlyToTransform(container ? container->attachPoint() : nullptr, ease, std::move(onFinished));
}

void Elemental::TransferToVoid(engine::Transform* voidPosition)
{
    worldTrackingTransform.Reset();
    if (StarLightGlob* glob = facade())
        glob->TriggerFlowerToLantern();
    currentOwner(nullptr);
    lantern(nullptr);
    const engine::Ref<Elemental> self(this);
    FlyToTransform(voidPosition, &toVoid,
                   [self]
                   {
                       if (Elemental* elemental = self.Get())
                       {
                           // The same effect is triggered at departure and again here, just before
                           // the glob dies.
                           if (StarLightGlob* glob = elemental->facade())
                               glob->TriggerFlowerToLantern();
                           elemental->Die();
                       }
                   });
}

void Elemental::FlyToTransform(engine::Transform* target, const QuickEase* ease, Callback onFinished)
{
    // The sum is tested so that a pure delay still runs as a flight: a delay of 0.5 with duration
    // 0 waits, while 0 and 0, or no ease, arrives immediately.
    if (ease && ease->delay + ease->duration > 0.0f)
    {
        // Stopping the earlier flight also drops its callback, so a glob redirected on the way
        // does not die or report arrival for its former target.
        if (activeTask.IsRunning())
            StopRoutine(activeTask);
        activeTask = {};
        const engine::RoutineHandle flight =
            StartRoutine(Flight(engine::Ref<engine::Transform>(target), *ease, std::move(onFinished)));
        // A handle that is no longer running is not stored, so activeTask does not start out
        // naming a finished flight.
        if (flight.IsRunning())
            activeTask = flight;
        return;
    }
    worldTrackingTransform.Reset(target);
    if (onFinished)
        onFinished();
}

// The lantern is let go at once; the container is released later, in OnDestroy.
void Elemental::Die()
{
    lantern(nullptr);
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
    // Time below zero is the delay. With delay 0.5 and duration 1 the timer runs from -0.5 to 1,
    // and the glob stays put until it reaches 0.
    float timer = -ease.delay;
    if (StarLightGlob* glob = facade())
        glob->isTransferring(true);
    engine::Vector3 destination = target ? target->GetPosition() : flying()->GetPosition();
    while (timer < ease.duration)
    {
        timer += engine::Time::GetDeltaTime();
        // Read again each frame because the target may move. If it is destroyed on the way, the
        // last known place remains the destination.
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
    // Lands exactly on the destination, even if the curve does not end at 1 or the last step
    // overshot the duration.
    flying()->SetPosition(destination);
    worldTrackingTransform = target;
    // Cleared before the callback, so a new flight started from it does not try to stop this
    // routine, which is still running.
    activeTask = {};
    if (onFinished)
        onFinished();
    if (StarLightGlob* glob = facade())
        glob->isTransferring(false);
}

}  // namespace holms
