#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/routine/Routine.h"
#include "interaction/elementals/ElementalContainer.h"
#include "interaction/elementals/StarLightGlob.h"

namespace holms
{
class EndBeacon;
class InteractiveLightBridge;
class InteractiveVacuum;
class Lantern;

/// A light glob: belongs to at most one container and moves between places in eased flights of its own
/// (routines on the glob, driven by the engine's frame time). A glob that has arrived follows its
/// tracking transform late in every frame, so it rides along with its container.
class Elemental : public engine::Behaviour
{
public:
    /// The timing and shape of one kind of flight.
    struct QuickEase
    {
        template <class V>
        void Fields(V& v)
        {
            v("delay", delay);
            v("duration", duration);
            v("curve", curve);
        }

        /// Seconds of waiting before the glob moves.
        float delay = 0.0f;
        float duration = 1.0f;
        engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    };

    using Callback = std::function<void()>;

    void LateUpdate() override;
    /// Leaves its container, which loses it if it still held it, and stops following its lantern.
    void OnDestroy() override;

    ElementalContainer* currentOwner() const { return _owner.Get(); }
    /// Leaves the previous container and joins the new one. A container that already holds another glob
    /// lets that one go first (raising `OnLostElemental`) and it dies, so no container ever holds two.
    void currentOwner(ElementalContainer* container);
    /// The lantern it is in or flying to; none otherwise.
    Lantern* lantern() const { return _lantern.Get(); }
    /// Follows the new lantern's changes of holder (the facade shows who carries it).
    void lantern(Lantern* value);
    /// A flight is running.
    bool IsTransferring() const { return activeTask.IsRunning(); }
    /// Joins the container, then flies to its attach point.
    void AttachToContainer(ElementalContainer* container, const QuickEase* ease, Callback onFinished);
    /// Joins the lantern's slot (the lantern is lit at once) and flies in; the lantern hears of the
    /// visible arrival when the flight ends. Without a custom ease, `toLantern`.
    void TransferToLantern(Lantern* target);
    void TransferToLantern(Lantern* target, const QuickEase& customEase);
    /// Joins the vacuum's slot and flies there with `toVacuum`, where it dies.
    void TransferToVacuum(InteractiveVacuum* vacuum);
    /// Leaves its slot (the lantern goes dark at once) and flies to where the beacon absorbs light, where
    /// it dies.
    void TransferToBeacon(EndBeacon* beacon);
    /// The same towards a light bridge, with `lightBridgeAbsorb`.
    void TransferToLightBridge(InteractiveLightBridge* bridge);
    /// Leaves its container and flies to the place with the `toVoid` ease, where it dies.
    void TransferToVoid(engine::Transform* voidPosition);
    /// With an ease whose delay and duration add up to more than 0, starts a flight (stopping a running
    /// one); otherwise it tracks the target at once and calls back within the call. A target destroyed
    /// during the flight is flown to where it was last seen.
    void FlyToTransform(engine::Transform* target, const QuickEase* ease, Callback onFinished);
    /// Its scene object is destroyed (at the end of the frame).
    virtual void Die();

    StarLightGlob* facade() const { return elementAnimator.Get(); }
    /// The part that moves: `flyingTransform`, or the glob's own transform without one.
    engine::Transform* flying() const;

    template <class V>
    void Fields(V& v)
    {
        v("lightBridgeAbsorb", lightBridgeAbsorb);
        v("beaconAbsorb", beaconAbsorb);
        v("toLantern", toLantern);
        v("toVacuum", toVacuum);
        v("toVoid", toVoid);
        v("elementAnimator", elementAnimator);
        v("flyingTransform", flyingTransform);
        v("worldTrackingTransform", worldTrackingTransform);
    }

    QuickEase lightBridgeAbsorb;
    QuickEase beaconAbsorb;
    QuickEase toLantern;
    QuickEase toVacuum;
    QuickEase toVoid;
    engine::Ref<StarLightGlob> elementAnimator;
    engine::Ref<engine::Transform> flyingTransform;
    /// When set, the flying transform is placed on it late in every frame.
    engine::Ref<engine::Transform> worldTrackingTransform;
    /// The running flight; empty when none runs.
    engine::RoutineHandle activeTask;
    engine::Ref<ElementalContainer> _owner;
    engine::Ref<Lantern> _lantern;

private:
    void OnLanternChangedHolder(Lantern* changed);
    void TransferToLantern(Lantern* target, const QuickEase* ease);
    /// Leaves its slot and flies to an absorbing place, where it dies.
    void FlyToAbsorb(engine::Transform* place, const QuickEase* ease);
    /// Dies when called, unless it is already gone.
    Callback DieOnArrival();

    engine::Routine Flight(engine::Ref<engine::Transform> target, QuickEase ease, Callback onFinished);
};

}  // namespace holms
