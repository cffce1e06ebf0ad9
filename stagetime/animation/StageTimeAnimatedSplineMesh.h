#pragma once

#include <limits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineMesh.h"
#include "stagetime/animation/MimicTransform.h"
#include "stagetime/animation/SimpleStageTimeAnimator.h"

namespace holms
{
/// A spline mesh whose nodes a clock-driven animation moves: rebuilt only on frames where that
/// animation's normalised time changed, after the transform mimics that carry the nodes caught up.
class StageTimeAnimatedSplineMesh : public engine::Behaviour
{
public:
    /// The mesh no longer rebuilds by itself.
    void OnEnable() override;
    /// Rebuilds in this frame's task pass (in play) and again 0.05 s later.
    void Start() override;
    void LateUpdate() override;

    void UpdateMesh();

    template <class V>
    void Fields(V& v)
    {
        v("splineMesh", splineMesh);
        v("animator", animator);
        v("mimics", mimics);
    }

    engine::Ref<engine::SplineMesh> splineMesh;
    engine::Ref<SimpleStageTimeAnimator> animator;
    /// The animation's normalised time at the last rebuild.
    float previousTime = std::numeric_limits<float>::lowest();
    std::vector<engine::Ref<MimicTransform>> mimics;
};

}  // namespace holms
