#pragma once

#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/content/Blueprint.h"
#include "engine/content/EnumNames.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "flow/constellation/OrbitingStar.h"

namespace holms
{
/// The star of one level in a memory's constellation: a dot and a bubble orbiting together, and an
/// animator whose reveal, done and collapse states are content. The reveal animation reports its end
/// through `AllowConstellationCompletion`.
class HolmStarOrbitingPair : public engine::Behaviour
{
public:
    enum class StarState : int32_t
    {
        Undiscovered = 0,
        Revealing = 1,
        Revealing_Quick = 2,
        PreviouslyDone = 3,
    };

    void Awake() override;
    /// Keeps an inactive bubble's angle in step with its dot.
    void LateUpdate() override;

    StarState currentState() const { return _currentState; }
    /// Calls `SetState` only on a change.
    void currentState(StarState state);
    /// Stores the state and sets the animator parameter that goes with it.
    void SetState(StarState state);
    void SetFocused(bool focused);
    void SetRotation(float rotation);
    /// The dot's; false without a dot.
    bool rotationEnabled() const;
    void rotationEnabled(bool value);
    void Collapse(const OrbitingStar::SpeedUpData& data);
    /// Called by the reveal animation when it ends: tells the constellation.
    void AllowConstellationCompletion();
    /// Called by animation events: sets that trigger on the snapshot object's animator.
    void SendSnapshotExplosionTrigger(int32_t trigger);
    /// Replaces the snapshot object under `attachSnapshotObjectHere` with one made from the blueprint.
    void AssignBlueprint(engine::Blueprint* blueprint);

    template <class V>
    void Fields(V& v)
    {
        v("dot", dot);
        v("bubble", bubble);
        v("animator", animator);
        v("triggerDoReveal", triggerDoReveal);
        v("triggerDoPreSnapshotReveal", triggerDoPreSnapshotReveal);
        v("boolAnimatorIsComplete", boolAnimatorIsComplete);
        v("boolIsCameraFocused", boolIsCameraFocused);
        v("boolAnimatorIsCollapsing", boolAnimatorIsCollapsing);
        v("attachSnapshotObjectHere", attachSnapshotObjectHere);
        v("snapshotExplosionAnimator", snapshotExplosionAnimator);
        v("createdSnapshotObject", createdSnapshotObject);
        v("_currentState", _currentState);
    }

    engine::Ref<OrbitingStar> dot;
    engine::Ref<OrbitingStar> bubble;
    /// Defaults to the one on the same object.
    engine::Ref<engine::Animator> animator;
    int32_t triggerDoReveal = 0;
    int32_t triggerDoPreSnapshotReveal = 0;
    int32_t boolAnimatorIsComplete = 0;
    int32_t boolIsCameraFocused = 0;
    int32_t boolAnimatorIsCollapsing = 0;
    engine::Ref<engine::Transform> attachSnapshotObjectHere;
    engine::Ref<engine::Animator> snapshotExplosionAnimator;
    engine::Ref<engine::GameObject> createdSnapshotObject;
    StarState _currentState = StarState::Undiscovered;
};
ENUM_NAMES(HolmStarOrbitingPair::StarState, Undiscovered, Revealing, Revealing_Quick, PreviouslyDone)

}  // namespace holms
