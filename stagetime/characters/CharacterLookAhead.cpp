/*
 * Keeps a character's gaze point moving. Callers register weighted targets through AssignTarget,
 * which holds one entry per requester; Update then averages the entries, fills any weight missing
 * below 1 with the point from GetFutureSplinePosition, and writes the result to its own transform
 * and the solver's weight.
 */
#include "stagetime/characters/CharacterLookAhead.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
void CharacterLookAhead::AssignTarget(const engine::Object* key, engine::Transform* target, float weight)
{
    // A null key becomes the default id, so callers without a key share a single entry.
    const engine::ObjectId id = key ? key->GetObjectId() : engine::ObjectId{};
    const auto found = std::find_if(targetLookAts.begin(), targetLookAts.end(),
                                    [&](const TargetLookAt& entry) { return entry.key == id; });
    if (weight > 0.0f)
    {
        if (found != targetLookAts.end())
        {
            found->tx.Reset(target);
            found->weight = weight;
        }
        else
            targetLookAts.push_back({id, engine::Ref<engine::Transform>(target), weight});
    }
    else if (found != targetLookAts.end())
        targetLookAts.erase(found);
}

engine::Vector3 CharacterLookAhead::GetFutureSplinePosition() const
{
    StageTimeObjectController* owner = controller.Get();
    if (!owner)
        return GetTransform()->GetPosition();
    const SplinePosition ahead = owner->GetPositionAheadDistance(sampleDistance);
    engine::Vector3 forward = ahead.GetRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    // The heading only: a path going up or down does not tip the gaze.
    forward.y = 0.0f;
    forward = engine::Normalized(forward);
    return ahead.GetPosition() + engine::Vector3(0.0f, lookAheadHeight, 0.0f) + forward * forwardsOffset;
}

void CharacterLookAhead::Update()
{
    engine::Vector3 p(0.0f);
    float sum = 0.0f;
    for (const TargetLookAt& entry : targetLookAts)
    {
        const engine::Transform* target = entry.tx.Get();
        // Skipping non-positive weights keeps the sum above zero for the division below.
        if (!target || !(entry.weight > 0.0f))
            continue;
        sum += entry.weight;
        // Running weighted mean: the first target has ratio 1 and replaces the zero start; with
        // weights 1 and 3 the second pulls p three quarters of the way to itself.
        p = engine::Lerp(p, target->GetPosition(), entry.weight / sum);
    }
    if (sum < 1.0f && controller)
        p = engine::Lerp(GetFutureSplinePosition(), p, sum);
    GetTransform()->SetPosition(p);
    // With sum 2 and animationWeight 0.25 the clamp gives 1 and the solver gets 0.75.
    if (engine::LookAtIK* solver = lookAtIKSolver.Get())
        solver->IKPositionWeight =
            engine::Mathf::Clamp01(std::max(splineWeight, sum)) * (1.0f - animationWeight);
}

}  // namespace holms
