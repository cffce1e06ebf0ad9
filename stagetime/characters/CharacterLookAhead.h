#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/FullBodyBipedIK.h"
#include "engine/math/Color.h"
#include "splines/SplinePosition.h"

namespace holms
{
class StageTimeObjectController;

/// The look-at target of a character, moved every frame: to the weighted mean of the points of
/// interest that ask for the character's gaze, blended towards a point ahead on the character's own
/// future path while their weights sum below 1. It also sets the look-at solver's weight.
class CharacterLookAhead : public engine::Behaviour
{
public:
    struct TargetLookAt
    {
        /// The requester, by identity.
        engine::ObjectId key;
        engine::Ref<engine::Transform> tx;
        float weight = 0.0f;
    };

    void Update() override;

    /// Weight above 0 adds or updates the requester's entry; 0 or below removes it.
    void AssignTarget(const engine::Object* key, engine::Transform* target, float weight);
    /// `sampleDistance` ahead along the controller's future path, raised by `lookAheadHeight` and moved
    /// `forwardsOffset` along the path's level heading. The object's own position without a controller.
    engine::Vector3 GetFutureSplinePosition() const;

    template <class V>
    void Fields(V& v)
    {
        v("sampleDistance", sampleDistance);
        v("lookAheadHeight", lookAheadHeight);
        v("forwardsOffset", forwardsOffset);
        v("controller", controller);
        v("lookAtIKSolver", lookAtIKSolver);
        v("splineWeight", splineWeight);
        v("enableGizmoDrawing", enableGizmoDrawing);
        v("gizmoColour", gizmoColour);
        v("animationWeight", animationWeight);
    }

    /// Metres ahead along the path.
    float sampleDistance = 0.0f;
    float lookAheadHeight = 1.0f;
    float forwardsOffset = 0.33f;
    engine::Ref<StageTimeObjectController> controller;
    engine::Ref<engine::LookAtIK> lookAtIKSolver;
    /// The least IK weight.
    float splineWeight = 0.4f;
    bool enableGizmoDrawing = true;
    engine::Color gizmoColour{0.0f, 1.0f, 1.0f, 0.26f};
    /// How much the animation suppresses the IK (0 none, 1 all).
    float animationWeight = 0.0f;
    std::vector<TargetLookAt> targetLookAts;
};

}  // namespace holms
