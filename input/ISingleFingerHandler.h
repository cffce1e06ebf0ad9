#pragma once

#include "engine/math/MathTypes.h"

namespace holms
{
/// Receives one finger's touches from a `SingleFingerInputModule` on the same object. Positions and
/// deltas are screen pixels.
class ISingleFingerHandler
{
public:
    virtual ~ISingleFingerHandler() = default;
    virtual void OnSingleFingerDown(engine::Vector2 position) = 0;
    virtual void OnSingleFingerUp(engine::Vector2 position) = 0;
    virtual void OnSingleFingerDrag(engine::Vector2 position, engine::Vector2 delta) = 0;
};

}  // namespace holms
