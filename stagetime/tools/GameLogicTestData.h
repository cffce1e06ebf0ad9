#pragma once

// Level logic checks: which controllers should reach which spline positions at the same stage time,
// within a leeway. Data for the level tools; no play code runs them.

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/behaviours/SceneSingletonBehaviour.h"
#include "splines/SplinePosition.h"

namespace holms
{
class StageTimeObjectController;

class GameLogicTestData
{
public:
    enum class TestType : int32_t
    {
        TestTimeAtSplinePosition = 0,
        TestPositionAtTime = 1,
    };

    struct ControllerPosition
    {
        ControllerPosition() = default;
        /// The controller where its spline object stands now.
        explicit ControllerPosition(StageTimeObjectController* controller);

        /// The controller's stage time at `splinePos`, plus `timeOffset`; 0 without a controller.
        float GetTimeFromPosition() const;

        engine::Ref<StageTimeObjectController> controller;
        SplinePosition splinePos;
        float timeOffset = 0.0f;
    };

    GameLogicTestData() = default;
    /// `positions` must hold at least one entry: the first is the key, the rest must match it.
    GameLogicTestData(engine::Object* context, const std::vector<ControllerPosition>& positions,
                      float leeway);
    GameLogicTestData(engine::Object* context, StageTimeObjectController* key,
                      const std::vector<StageTimeObjectController*>& matches, float leeway);

    float leeway = 0.5f;
    engine::Ref<engine::Object> context;
    ControllerPosition key;
    std::vector<ControllerPosition> matches;
    TestType testType = TestType::TestTimeAtSplinePosition;
};

/// The scene's logic checks.
class GameLogicTestManager : public SceneSingletonBehaviour<GameLogicTestManager>
{
public:
    std::vector<GameLogicTestData> tests;
};

}  // namespace holms
