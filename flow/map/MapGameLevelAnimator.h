#pragma once

#include <cstdint>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace holms
{
/// The animator facade of an ordinary level marker on the map. Parameter ids are the engine's name
/// hashes; an id of 0 is not set and every write to it is skipped, as is every write to an animator
/// that is missing, not bound or inactive.
class MapGameLevelAnimator : public engine::Behaviour
{
public:
    using Callback = std::function<void()>;

    bool Unlocked() const;
    void Unlocked(bool value);
    bool Discovered() const;
    void Discovered(bool value);
    bool MemoryUnlocked() const;
    void MemoryUnlocked(bool value);
    bool Selected() const;
    void Selected(bool value);
    bool MemoryActive() const;
    void MemoryActive(bool value);
    float DistanceToBoat() const;
    void DistanceToBoat(float value);

    void EnterLevel();
    void Deselect() { Selected(false); }
    void SnapSelect();

    /// Ordinary markers read 0 and ignore writes.
    virtual int32_t LevelsRemaining() const { return 0; }
    virtual void LevelsRemaining(int32_t) {}
    /// Ordinary markers read `Unlocked` and ignore writes.
    virtual bool SequenceDiscovered() const { return Unlocked(); }
    virtual void SequenceDiscovered(bool) {}
    /// Ordinary markers call back at once.
    virtual void Resolve(Callback callbackWhenFinished);
    virtual void TriggerJustDiscovered() {}

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator);
        v("boolSelected", boolSelected);
        v("boolUnlocked", boolUnlocked);
        v("boolDiscovered", boolDiscovered);
        v("boolMemoryUnlocked", boolMemoryUnlocked);
        v("boolMemorySelected", boolMemorySelected);
        v("triggerOnEnteredLevel", triggerOnEnteredLevel);
        v("triggerSnapSelect", triggerSnapSelect);
        v("offsetToBoat", offsetToBoat);
    }

    engine::Ref<engine::Animator> animator;
    int32_t boolSelected = 0;
    int32_t boolUnlocked = 0;
    int32_t boolDiscovered = 0;
    int32_t boolMemoryUnlocked = 0;
    int32_t boolMemorySelected = 0;
    int32_t triggerOnEnteredLevel = 0;
    int32_t triggerSnapSelect = 0;
    int32_t offsetToBoat = 0;

protected:
    bool ReadBool(int32_t id) const;
};

/// The animator facade of a memory's snapshot marker: it also counts the memory's remaining levels,
/// shows the memory discovered and plays the memory's resolve, calling back when the animation's end
/// event arrives (`FinishedSnapshotResolve`).
class MapGameLevelAnimatorSnapshot : public MapGameLevelAnimator
{
public:
    int32_t LevelsRemaining() const override;
    void LevelsRemaining(int32_t value) override;
    bool SequenceDiscovered() const override;
    void SequenceDiscovered(bool value) override;
    void Resolve(Callback callbackWhenFinished) override;
    void TriggerJustDiscovered() override;
    /// Called by the animation event at the end of the resolve animation.
    void FinishedSnapshotResolve();

    template <class V>
    void Fields(V& v)
    {
        MapGameLevelAnimator::Fields(v);
        v("intLevelsRemaining", intLevelsRemaining);
        v("triggerShowConstellationResolve", triggerShowConstellationResolve);
        v("boolDiscoveredSequence", boolDiscoveredSequence);
        v("triggerJustDiscovered", triggerJustDiscovered);
    }

    int32_t intLevelsRemaining = 0;
    int32_t triggerShowConstellationResolve = 0;
    int32_t boolDiscoveredSequence = 0;
    int32_t triggerJustDiscovered = 0;
    Callback resolveCallback;
};

}  // namespace holms
