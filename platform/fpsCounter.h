/*
 * Holds the settings, running totals and last result of an on-screen frame rate counter. Update
 * fills the totals each frame, and the routine begun in Start turns them into the text and colour
 * that Update then writes to label and bg.
 */
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace holms
{
/// A debug overlay showing the frame rate, coloured by speed, measured every `frequency` seconds.
class fpsCounter : public engine::Behaviour
{
public:
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("startRect", startRect);
        v("updateColor", updateColor);
        v("allowDrag", allowDrag);
        v("frequency", frequency);
        v("nbDecimal", nbDecimal);
        v("label", label);
        v("bg", bg);
        v("accum", accum);
        v("frames", frames);
        v("color", color);
        v("sFPS", sFPS);
    }

    /// Not read in this build, as `allowDrag`.
    engine::Rect startRect{10.0f, 10.0f, 75.0f, 50.0f};
    bool updateColor = true;
    bool allowDrag = true;
    /// Seconds.
    float frequency = 0.5f;
    int32_t nbDecimal = 1;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> bg;
    // Sum of the per-frame rates since the last measurement; divided by frames it gives their
    // mean.
    float accum = 0.0f;
    int32_t frames = 0;
    engine::Color color = engine::Color::White();
    std::string sFPS;

private:
    engine::Routine Measure();
    void HandleResolutionChanged();

    // Set once the resolution handler is added, so OnDestroy removes it just in that case.
    bool started = false;
};

}  // namespace holms
