/*
 * Poses bones by turning them about their own positions towards goals. The grounder writes ground
 * points into a solver's foot effectors, the biped solver then runs one two-bone solve per limb
 * from its effectors, and the look-at and aim solvers turn single bones towards a point. The
 * execution orders in the header matter: grounder, then biped, then look-at and aim, so each stage
 * works on the pose or goals left by the one before.
 */
#include "engine/ik/FullBodyBipedIK.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Physics.h"

namespace engine
{
namespace
{
constexpr float kTiny = 1e-6f;

// The engine's from-to turn snaps nearly parallel directions to no turn; a solver's small corrections
// need the exact turn.
Quaternion ExactFromTo(const Vector3& from, const Vector3& to)
{
    const float fromLength = Magnitude(from);
    const float toLength = Magnitude(to);
    // A direction without length has no angle, and dividing by it would fail, so the answer is no
    // turn.
    if (fromLength <= kTiny || toLength <= kTiny)
        return QuaternionIdentity();
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    const float cosine = Dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving nothing to
    // normalise, so the engine's turn picks the axis.
    if (cosine <= -1.0f + 1e-6f)
        return QuaternionFromToRotation(a, b);
    const Vector3 axis = Cross(a, b);
    // Normalising (1 + cos, cross) gives the half-angle quaternion without trigonometry: at 90
    // degrees, w = 1 of length 1.414 becomes 0.707, the cosine of 45.
    return Normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

// Turns `bone` by `turn` (a world rotation) about its own position; `followers` that are not beneath
// it are carried along as if they were (test rigs and flat rigs keep bones side by side).
void TurnBone(Transform& bone, const Quaternion& turn, Transform* first = nullptr,
              Transform* second = nullptr)
{
    const Vector3 pivot = bone.GetPosition();
    bone.SetRotation(turn * bone.GetRotation());
    for (Transform* follower : {first, second})
    {
        // A follower beneath the bone has already moved with it; turning it here as well would
        // apply the turn twice.
        if (!follower || follower->IsChildOf(&bone))
            continue;
        follower->SetPosition(pivot + turn * (follower->GetPosition() - pivot));
        follower->SetRotation(turn * follower->GetRotation());
    }
}

void SolveLimb(const Ref<Transform>& upper, const Ref<Transform>& middle, const Ref<Transform>& end,
               const IKEffector& effector)
{
    Transform* a = upper.Get();
    Transform* b = middle.Get();
    Transform* c = end.Get();
    if (!a || !b || !c)
        return;
    const Transform* target = effector.target.Get();
    const Vector3 goal = target ? target->GetPosition() : effector.position;
    const Quaternion goalRotation = target ? target->GetRotation() : effector.rotation;
    FullBodyBipedIK::SolveTwoBone(*a, *b, *c, goal, effector.positionWeight, goalRotation,
                                  effector.rotationWeight);
}

Vector3 AnyPerpendicular(const Vector3& v)
{
    const Vector3 other = std::fabs(v.y) < 0.9f ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(1.0f, 0.0f, 0.0f);
    return Normalized(Cross(v, other));
}
}  // namespace

void FullBodyBipedIK::SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vector3& goal,
                                   float weight, const Quaternion& goalRotation, float rotationWeight)
{
    weight = Mathf::Clamp01(weight);
    rotationWeight = Mathf::Clamp01(rotationWeight);
    if (weight > 0.0f)
    {
        const Vector3 a = upper.GetPosition();
        const Vector3 b = middle.GetPosition();
        const Vector3 c = end.GetPosition();
        const float l1 = Distance(a, b);
        const float l2 = Distance(b, c);
        // The weight blends the goal point, not the joint angles, so at 0.5 the end aims for
        // halfway between its animated place and the goal.
        const Vector3 wanted = Lerp(c, goal, weight);
        const Vector3 toGoal = wanted - a;
        const float reach = Magnitude(toGoal);
        if (l1 > kTiny && l2 > kTiny && reach > kTiny)
        {
            // Keeps the triangle solvable. With both bones 1 long and the goal 3 away, d becomes 2
            // and the limb lies straight towards the goal; the lower bound keeps d above zero for
            // the division below.
            const float d = std::clamp(reach, std::fabs(l1 - l2) + kTiny, l1 + l2);
            const Vector3 u = toGoal / reach;
            // The bend keeps the side the animation bent the limb to.
            Vector3 side = (b - a) - u * Dot(b - a, u);
            // A straight limb has no bend side to keep, so any perpendicular serves.
            side = Magnitude(side) > kTiny ? Normalized(side) : AnyPerpendicular(u);
            // Law of cosines for the angle at the upper joint: lengths 1 and 1 with d = 1 give
            // 0.5, so the middle joint sits 60 degrees off the line to the goal.
            const float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2.0f * l1 * d), -1.0f, 1.0f);
            const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
            const Vector3 newB = a + l1 * (u * cosA + side * sinA);
            TurnBone(upper, ExactFromTo(b - a, newB - a), &middle, &end);
            // Read again because turning the upper bone has moved both joints; the second turn
            // must start from where they are now.
            const Vector3 movedB = middle.GetPosition();
            const Vector3 movedC = end.GetPosition();
            const Vector3 reachPoint = a + u * d;
            TurnBone(middle, ExactFromTo(movedC - movedB, reachPoint - movedB), &end);
        }
    }
    // Comes last because the turns above also rotate the end bone; it runs even when the position
    // weight is 0.
    if (rotationWeight > 0.0f)
        end.SetRotation(Slerp(end.GetRotation(), goalRotation, rotationWeight));
}

void FullBodyBipedIK::Solve()
{
    SolveLimb(references.leftUpperArm, references.leftForearm, references.leftHand, leftHand);
    SolveLimb(references.rightUpperArm, references.rightForearm, references.rightHand, rightHand);
    SolveLimb(references.leftThigh, references.leftCalf, references.leftFoot, leftFoot);
    SolveLimb(references.rightThigh, references.rightCalf, references.rightFoot, rightFoot);
    ++solveCount;
}

void LookAtIK::Solve()
{
    Transform* headBone = head.Get();
    const float weight = Mathf::Clamp01(IKPositionWeight);
    if (!headBone || weight <= 0.0f)
        return;
    const Vector3 goal = target ? target->GetPosition() : IKPosition;
    auto turnTowards = [&](Transform& bone, float boneWeight)
    {
        const Vector3 forward = bone.GetForward();
        Vector3 toGoal = goal - bone.GetPosition();
        if (Magnitude(toGoal) <= kTiny)
            return;
        toGoal = Normalized(toGoal);
        // Clamping: the further behind the bone the goal lies, the less of the turn is taken.
        const float behind = 1.0f - (Dot(forward, toGoal) + 1.0f) * 0.5f;
        // At 90 degrees `behind` is 0.5, so a clamp weight of 1 leaves no turn and 0.5 leaves half
        // of it.
        const float clamp = Mathf::Clamp01(1.0f - Mathf::Clamp01(clampWeight) * behind * 2.0f);
        const float amount = weight * Mathf::Clamp01(boneWeight) * clamp;
        if (amount > 0.0f)
            TurnBone(bone, Slerp(QuaternionIdentity(), ExactFromTo(forward, toGoal), amount));
    };
    // The spine goes first: a head beneath it is carried along, and then turns only through what
    // remains.
    if (Transform* spineBone = spine.Get())
        turnTowards(*spineBone, bodyWeight);
    turnTowards(*headBone, headWeight);
}

void AimIK::LateUpdate()
{
    Transform* aim = aimTransform.Get();
    const float weight = Mathf::Clamp01(IKPositionWeight);
    if (!aim || weight <= 0.0f)
        return;
    const Vector3 goal = target ? target->GetPosition() : IKPosition;
    const Vector3 toGoal = goal - aim->GetPosition();
    if (Magnitude(toGoal) <= kTiny)
        return;
    TurnBone(*aim, Slerp(QuaternionIdentity(), ExactFromTo(aim->GetForward(), toGoal), weight));
}

void GrounderFBBIK::LateUpdate()
{
    FullBodyBipedIK* solver = ik.Get();
    if (!solver)
        return;
    auto ground = [&](const Ref<Transform>& foot, IKEffector& effector)
    {
        const Transform* bone = foot.Get();
        if (!bone)
            return;
        const Vector3 up(0.0f, 1.0f, 0.0f);
        RaycastHit hit;
        // With a step of 0.5 the ray covers from 0.5 above the foot to 0.5 below it. A miss sets
        // the weight to 0, so the foot isn't held to the point of an earlier hit.
        if (Physics::Raycast(Ray(bone->GetPosition() + up * maxStep, -up), hit, maxStep * 2.0f, layers))
        {
            // The limb solve prefers a target over the position, so a target left set would hide
            // the ground point.
            effector.target.Reset();
            effector.position = hit.point;
            effector.positionWeight = Mathf::Clamp01(weight);
        }
        else
            effector.positionWeight = 0.0f;
    };
    ground(solver->references.leftFoot, solver->leftFoot);
    ground(solver->references.rightFoot, solver->rightFoot);
}

}  // namespace engine
