#include "input/ScrollbarHolmInput.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "input/MappedInput.h"

namespace holms
{
void ScrollbarHolmInput::Update()
{
    engine::ScrollRect* area = scrollArea.Get();
    if (!area)
        return;
    if (std::fabs(area->velocity.x) < minVelocity && !MappedInput::HasAnyInput())
    {
        area->velocity.x = 0.0f;
        area->horizontalNormalizedPosition(0.5f);
        VALUE = 0.5f;
        MappedInput::magicInput = 0.0f;
        return;
    }
    const float position = area->horizontalNormalizedPosition();
    const float deltaTime = engine::Time::GetDeltaTime();
    // A frame without time (a paused game) moves nothing; dividing by it would scrub at infinite speed.
    const float raw = deltaTime > 0.0f ? unitsPerFrame * (position - VALUE) / deltaTime : 0.0f;
    VALUE = position;
    MappedInput::magicInput = std::isnan(raw) ? 0.0f : std::clamp(raw, -1.0f, 1.0f);
    funTime = engine::Vector2(raw, MappedInput::magicInput);
}

}  // namespace holms
