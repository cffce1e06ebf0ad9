#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace engine
{
/// The bones a biped solver works on. Any may be empty; a limb missing a bone is not solved.
struct BipedReferences
{
    template <class V>
    void Fields(V& v)
    {
        v("root", root);
        v("pelvis", pelvis);
        v("spine", spine);
        v("head", head);
        v("leftUpperArm", leftUpperArm);
        v("leftForearm", leftForearm);
        v("leftHand", leftHand);
        v("rightUpperArm", rightUpperArm);
        v("rightForearm", rightForearm);
        v("rightHand", rightHand);
        v("leftThigh", leftThigh);
        v("leftCalf", leftCalf);
        v("leftFoot", leftFoot);
        v("rightThigh", rightThigh);
        v("rightCalf", rightCalf);
        v("rightFoot", rightFoot);
    }

    Ref<Transform> root, pelvis, spine, head;
    Ref<Transform> leftUpperArm, leftForearm, leftHand;
    Ref<Transform> rightUpperArm, rightForearm, rightHand;
    Ref<Transform> leftThigh, leftCalf, leftFoot;
    Ref<Transform> rightThigh, rightCalf, rightFoot;
};

/// The goal of one limb end. With a `target` its position and rotation are read from the target at the
/// solve; otherwise `position` and `rotation` are the goal, in world space.
struct IKEffector
{
    template <class V>
    void Fields(V& v)
    {
        v("target", target);
        v("positionWeight", positionWeight);
        v("rotationWeight", rotationWeight);
    }

    Ref<Transform> target;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// 0 leaves the animated pose, 1 reaches the goal when it is within the limb's reach.
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

/// The full-body biped IK stand-in: four limb effectors solved late in the frame, after animation
/// posed the bones, by a two-bone solve per limb (the bend keeps the limb's animated plane). The solve
/// order is left hand, right hand, left foot, right foot. Off (disabled), nothing is solved.
class FullBodyBipedIK final : public Behaviour
{
public:
    /// Solvers run after the game's own late work (which sets their targets).
    static constexpr int defaultExecutionOrder = 10000;

    void LateUpdate() override { Solve(); }
    /// Moves the bones towards the effectors' goals by their weights.
    void Solve();

    IKEffector& leftHandEffector() { return leftHand; }
    IKEffector& rightHandEffector() { return rightHand; }
    IKEffector& leftFootEffector() { return leftFoot; }
    IKEffector& rightFootEffector() { return rightFoot; }

    /// Times `Solve` moved bones, for tests.
    int GetSolveCount() const { return solveCount; }

    template <class V>
    void Fields(V& v)
    {
        v("references", references);
        v("leftHand", leftHand);
        v("rightHand", rightHand);
        v("leftFoot", leftFoot);
        v("rightFoot", rightFoot);
    }

    BipedReferences references;
    IKEffector leftHand;
    IKEffector rightHand;
    IKEffector leftFoot;
    IKEffector rightFoot;

    /// Moves the chain upper → middle → end so that `end` comes to lerp(end, goal, weight), as far as
    /// the two bones reach; then turns `end` towards `goalRotation` by `rotationWeight`. A weight of 0
    /// leaves every bone untouched.
    static void SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vector3& goal,
                             float weight, const Quaternion& goalRotation, float rotationWeight);

private:
    int solveCount = 0;
};

/// The look-at solver stand-in: turns the spine (by `bodyWeight`) and the head (by `headWeight`)
/// towards the goal, scaled by `IKPositionWeight`; `clampWeight` limits how far behind the head it
/// may look (0 free, 1 nothing beyond 90 degrees from the animated forward).
class LookAtIK final : public Behaviour
{
public:
    static constexpr int defaultExecutionOrder = 10001;

    void LateUpdate() override { Solve(); }
    void Solve();

    template <class V>
    void Fields(V& v)
    {
        v("head", head);
        v("spine", spine);
        v("target", target);
        v("IKPositionWeight", IKPositionWeight);
        v("bodyWeight", bodyWeight);
        v("headWeight", headWeight);
        v("clampWeight", clampWeight);
    }

    Ref<Transform> head;
    /// May be empty.
    Ref<Transform> spine;
    /// The goal is this transform's position when set, else `IKPosition`.
    Ref<Transform> target;
    Vector3 IKPosition{0.0f};
    float IKPositionWeight = 0.0f;
    float bodyWeight = 0.5f;
    float headWeight = 1.0f;
    float clampWeight = 0.5f;
};

/// The aim solver stand-in: turns `aimTransform` so that its forward points at the target, by
/// `IKPositionWeight`.
class AimIK final : public Behaviour
{
public:
    static constexpr int defaultExecutionOrder = 10001;

    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("aimTransform", aimTransform);
        v("target", target);
        v("IKPositionWeight", IKPositionWeight);
    }

    Ref<Transform> aimTransform;
    Ref<Transform> target;
    Vector3 IKPosition{0.0f};
    float IKPositionWeight = 0.0f;
};

/// The grounding solver stand-in: before the biped solve it probes the ground under both feet (a ray
/// down from `maxStep` above the foot, twice that long, against `layers`) and sets the feet effectors'
/// goals to the ground points with `weight` as their position weight.
class GrounderFBBIK final : public Behaviour
{
public:
    static constexpr int defaultExecutionOrder = 9999;

    void LateUpdate() override;

    template <class V>
    void Fields(V& v)
    {
        v("ik", ik);
        v("weight", weight);
        v("maxStep", maxStep);
        v("layers", layers);
    }

    Ref<FullBodyBipedIK> ik;
    float weight = 1.0f;
    float maxStep = 0.5f;
    int32_t layers = -1;
};

}  // namespace engine
