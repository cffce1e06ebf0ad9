/*
 * Averages the frame rates seen between two measurements and shows the result as coloured text.
 * Update adds to a running sum and frame count; Measure, a routine begun in Start, turns them into
 * text and colour and then clears them, so the reading changes once per period.
 */
#include "platform/fpsCounter.h"

#include <algorithm>
#include <string>

#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "platform/ResolutionManager.h"

namespace holms
{
void fpsCounter::Start()
{
    StartRoutine(Measure());
    ResolutionManager::OnResolutionChanged.Add(this, &fpsCounter::HandleResolutionChanged);
    started = true;
}

void fpsCounter::OnDestroy()
{
    if (started)
        ResolutionManager::OnResolutionChanged.Remove(this, &fpsCounter::HandleResolutionChanged);
}

void fpsCounter::Update()
{
    const float delta = engine::Time::GetDeltaTime();
    // Dividing the time scale by the scaled delta cancels the scale; a zero delta would divide by
    // zero.
    if (delta > 0.0f)
        accum += engine::Time::GetTimeScale() / delta;
    ++frames;
    if (engine::Text* text = label.Get())
        text->SetText(sFPS + " FPS");
    if (engine::Image* image = bg.Get())
        image->color = color;
}

engine::Routine fpsCounter::Measure()
{
    for (;;)
    {
        if (frames > 0)
        {
            const float fps = accum / static_cast<float>(frames);
            const int decimals = std::clamp(nbDecimal, 0, 10);
            sFPS = engine::Format("{0:F" + std::to_string(decimals) + "}", fps);
            // A rate of 59.94 is white, 45 green, 20 red and 10 black.
            color = fps >= 59.0f   ? engine::Color::White()
                    : fps >= 29.9f ? engine::Color::Green()
                    : fps > 10.0f  ? engine::Color::Red()
                                   : engine::Color::Black();
        }
        accum = 0.0f;
        frames = 0;
        co_await engine::WaitForSeconds{frequency};
    }
}

void fpsCounter::HandleResolutionChanged()
{
    if (engine::Text* text = label.Get())
        text->RebuildLayoutNow();
}

}  // namespace holms
