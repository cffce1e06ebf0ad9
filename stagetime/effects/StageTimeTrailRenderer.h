#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/render/LineRenderer.h"
#include "foundation/time/TimeType.h"

namespace holms
{
/// A trail of fixed length behind a moving object whose history follows a clock, not real time: it
/// gains a point per `timeStep` of clock time forwards and gives points back when the clock runs
/// backwards, so a scrubbed-back object retracts its trail.
class StageTimeTrailRenderer : public engine::Behaviour
{
public:
    void Start() override;
    void Update() override;

    /// Empties the line and starts the history at the followed object's position.
    void ResetTrail();
    /// Gives the line the newest `lineLength` of the history, ending at the followed object.
    void Redraw();

    template <class V>
    void Fields(V& v)
    {
        v("objToFollow", objToFollow);
        v("timeStep", timeStep);
        v("distIncrement", distIncrement);
        v("lineLength", lineLength);
        v("timeType", timeType);
    }

    engine::Ref<engine::Transform> objToFollow;
    engine::Ref<engine::LineRenderer> myLine;
    /// Clock seconds between history points.
    float timeStep = 0.1f;
    /// The most points the trail keeps (and is drawn with): the newest.
    static constexpr int kMaxPoints = 10000;
    /// Kept with the content; unused.
    float distIncrement = 0.1f;
    /// Drawn length, local units.
    float lineLength = 1.0f;
    /// Local positions, oldest first.
    std::vector<engine::Vector3> movementHistory;
    TimeType timeType = TimeType::StageTime;
    /// Kept for content; unused.
    float creationTime = 0.0f;
    /// Clock value at the last history change.
    float lastFrameTime = 0.0f;

private:
    bool reportedBadStep = false;
};

}  // namespace holms
