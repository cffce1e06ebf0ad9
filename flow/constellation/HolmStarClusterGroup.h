#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/Blueprint.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "flow/constellation/OrbitingStar.h"

namespace holms
{
class HolmStarOrbitingPair;

/// A memory's star cluster: one star pair per level of the memory, in level order, orbiting together.
/// The constellation transition reveals the finished level's star, marks earlier ones done, focuses the
/// cluster for the camera and collapses it before the memory's snapshot.
class HolmStarClusterGroup : public engine::Behaviour
{
public:
    /// Applies `isRotating` once.
    void Start() override;
    /// Runs a requested collapse, then applies `isRotating`.
    void Update() override;

    /// Pairs before `numCompleted` are done, the others undiscovered.
    void InitialiseConstellationStates(int32_t numCompleted);
    /// Reveals the pair at the index: the quick (pre-snapshot) reveal for the last pair.
    void TriggerMemoryObject(int32_t whichIndex);
    /// Focusing first spreads the pairs evenly; then every pair's focused flag.
    void SetCameraFocused(bool focused);
    void Collapse();
    void SetRotating(bool rotating);
    /// Pair i of n gets the angle 360 / n × i + `rotation`.
    void ConfigureStartRotation(float rotation);

    template <class V>
    void Fields(V& v)
    {
        v("starBlueprint", starBlueprint);
        v("stars", stars);
        v("collapseAnim", collapseAnim);
        v("collapse", collapse);
        v("animator", animator);
        v("trigger_collapse", trigger_collapse);
        v("triggerDelay", triggerDelay);
        v("isRotating", isRotating);
        v("startingRotation", startingRotation);
        v("cloudAnimator", cloudAnimator);
        v("snapshotExplosionAnimator", snapshotExplosionAnimator);
    }

    /// Blueprint of a star pair, for building clusters in the editor.
    engine::Ref<engine::Blueprint> starBlueprint;
    /// Entry i belongs to the level at position i of the memory.
    std::vector<engine::Ref<HolmStarOrbitingPair>> stars;
    OrbitingStar::SpeedUpData collapseAnim;
    /// A request (an animation may set it): the cluster collapses in the next frame and clears it.
    bool collapse = false;
    /// Not used by the game's code.
    engine::Ref<engine::Animator> animator;
    int32_t trigger_collapse = 0;
    float triggerDelay = 0.0f;
    bool isRotating = true;
    /// Degrees.
    float startingRotation = 0.0f;
    /// Driven by content.
    engine::Ref<engine::Animator> cloudAnimator;
    engine::Ref<engine::Animator> snapshotExplosionAnimator;
};

}  // namespace holms
