#pragma once

#include "splines/ControllerActivatedSplineObject.h"

namespace holms
{
/// A spline object at which stage-time object controllers register time blocks. What is here so far is
/// its place in the spline layer (the network's sorted blocker lists); its block settings and the
/// notification of controllers when it is switched are completed with the time blocks.
class StageTimeBlocker : public ControllerActivatedSplineObject
{
public:
    void Activated() override {}
    void Deactivated() override {}
};

}  // namespace holms
