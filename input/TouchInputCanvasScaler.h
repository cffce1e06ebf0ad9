#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/Canvas.h"

namespace holms
{
/// Scales the touch canvas by the screen's size and pixel density every frame, so that the controls
/// keep their size in inches on dense screens as far as `dpiWeight` asks.
class TouchInputCanvasScaler : public engine::Behaviour
{
public:
    void Update() override;

    /// The screen's density corrected for rendering below the display's native width.
    static float CurrentDPI();
    /// One scaling step; overridable.
    virtual void Handle();

    template <class V>
    void Fields(V& v)
    {
        v("canvas", canvas);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("targetDPI", targetDPI);
        v("dpiWeight", dpiWeight);
        v("referencePixelsPerUnit", referencePixelsPerUnit);
    }

    engine::Ref<engine::Canvas> canvas;
    engine::Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    float targetDPI = 92.0f;
    float dpiWeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    /// Inspection values.
    float currentInches = 0.0f;
    float targetInches = 0.0f;
};

}  // namespace holms
