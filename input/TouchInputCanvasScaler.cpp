/*
 * Blends a scale from the screen's size with one from its density each frame and writes the result
 * to the canvas.
 */
#include "input/TouchInputCanvasScaler.h"

#include <cmath>

#include "engine/input/Screen.h"

namespace holms
{
void TouchInputCanvasScaler::Update()
{
    Handle();
}

float TouchInputCanvasScaler::CurrentDPI()
{
    const float nativeWidth = static_cast<float>(engine::Screen::GetSystemWidth());
    // Rendering 1000 pixels wide on a 2000-pixel display gives 0.5, so a density of 400 counts as
    // 200.
    const float ratio =
        nativeWidth > 0.0f ? static_cast<float>(engine::Screen::GetWidth()) / nativeWidth : 1.0f;
    return engine::Screen::GetDpi() * ratio;
}

void TouchInputCanvasScaler::Handle()
{
    engine::Canvas* target = canvas.Get();
    const float width = static_cast<float>(engine::Screen::GetWidth());
    const float height = static_cast<float>(engine::Screen::GetHeight());
    if (!target || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || targetDPI <= 0.0f)
        return;
    const float a = std::log2(width / referenceResolution.x);
    const float b = std::log2(height / referenceResolution.y);
    // Mixing the logarithms lets opposite ratios cancel: twice the reference width (a = 1) and
    // half its height (b = -1) give a scale of 1 at a match of 0.5.
    const float c = std::pow(2.0f, a + (b - a) * matchWidthOrHeight);
    const float dpi = CurrentDPI();
    targetInches = referenceResolution.x / targetDPI;
    currentInches = dpi > 0.0f ? width / dpi : 0.0f;
    // A weight of 0 keeps the size scale `c`; 1 uses the density ratio alone.
    target->scaleFactor = c + (dpi / targetDPI - c) * dpiWeight;
    target->referencePixelsPerUnit = referencePixelsPerUnit;
}

}  // namespace holms
