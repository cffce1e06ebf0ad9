/*
 * Builds the data for a timing check, in which one key controller position is compared with a list
 * of others.
 */
#include "stagetime/tools/GameLogicTestData.h"

#include "engine/log/Log.h"
#include "splines/SplineObject.h"
#include "stagetime/objects/StageTimeObjectController.h"

namespace holms
{
GameLogicTestData::ControllerPosition::ControllerPosition(StageTimeObjectController* controller)
    : controller(controller)
{
    // Without a controller or a spline object, splinePos keeps its default value.
    if (controller)
        if (const SplineObject* object = controller->splineObject())
            splinePos = object->splinePosition();
}

float GameLogicTestData::ControllerPosition::GetTimeFromPosition() const
{
    StageTimeObjectController* resolved = controller.Get();
    return resolved ? resolved->CalculateStageTimeAtSplinePosition(splinePos) + timeOffset : 0.0f;
}

GameLogicTestData::GameLogicTestData(engine::Object* context,
                                     const std::vector<ControllerPosition>& positions, float leeway)
    : leeway(leeway), context(context)
{
    if (positions.empty())
    {
        engine::LogError("GameLogicTestData: a test needs at least one controller position", context);
        return;
    }
    // Three positions give the first as key and the other two as matches. After the empty-list
    // error the key has no controller, so its time reads 0.
    key = positions.front();
    matches.assign(positions.begin() + 1, positions.end());
}

GameLogicTestData::GameLogicTestData(engine::Object* context, StageTimeObjectController* keyController,
                                     const std::vector<StageTimeObjectController*>& matchControllers,
                                     float leeway)
    : leeway(leeway), context(context), key(keyController)
{
    // Null controllers are kept as entries, so matches has the same length and order as the list
    // passed in.
    for (StageTimeObjectController* match : matchControllers)
        matches.emplace_back(match);
}

}  // namespace holms
