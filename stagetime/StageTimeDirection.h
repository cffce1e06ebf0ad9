#pragma once

#include "splines/ControllerActivatedSplineObject.h"

namespace holms
{
/// A spline object that takes over the shaping of a stage-time object's motion where its controller
/// reaches it. What is here so far is its place in the spline layer (the network's sorted direction
/// lists and their queries); period generation and the re-planning of controllers when it is switched
/// are completed with the directions themselves.
class StageTimeDirection : public ControllerActivatedSplineObject
{
public:
    void Activated() override {}
    void Deactivated() override {}
};

}  // namespace holms
