#pragma once

#include <utility>
#include <vector>

#include "characters/wisps/TrailData.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace holms
{
/// Records a transform's local position over real time into a trail.
class TrailRecorder
{
public:
    /// Starts at the current real time since start-up with a first key at 0.
    explicit TrailRecorder(engine::Transform* recorded);

    /// A key at `timeNow` (real seconds since start-up); nothing once the transform is gone.
    void AddPoint(float timeNow);
    TrailData GetTrail() const;

    engine::Ref<engine::Transform> tx;
    float startTime = 0.0f;
    std::vector<std::pair<float, engine::Vector3>> keys;
};

}  // namespace holms
