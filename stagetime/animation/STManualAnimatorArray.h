#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "stagetime/animation/ManualAnimation.h"

namespace holms
{
/// Drives several hand-set animations together from stage time: the window `startTime`..`endTime` maps
/// onto their play positions 0..1.
class STManualAnimatorArray : public engine::Behaviour
{
public:
    void Update() override;

    /// Where stage time `time` lies in the window, clamped to 0..1; 0 for an empty window.
    float PositionAt(float time) const;

    template <class V>
    void Fields(V& v)
    {
        v("manualAnimation", manualAnimation);
        v("endTime", endTime);
        v("startTime", startTime);
    }

    std::vector<engine::Ref<ManualAnimation>> manualAnimation;
    float endTime = 1.0f;
    float startTime = 0.0f;
};

}  // namespace holms
