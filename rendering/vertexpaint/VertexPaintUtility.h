#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "rendering/vertexpaint/VertexPaintBlendMode.h"

namespace holms
{
class VertexPaintObject;

class VertexPaintUtility
{
public:
    /// One object's colour blend, stepped once a frame by `LerpColors` or by a group blending many
    /// objects together.
    struct ColourLerp
    {
        /// One step: the end colours once `time` has passed since the first step (false: finished),
        /// else the blend at the time passed (true: step again next frame). Each step after the first
        /// first adds the frame's delta time. Finished at once when the object is gone.
        bool Step();

        engine::Ref<VertexPaintObject> object;
        std::vector<engine::Color> start;
        std::vector<engine::Color> end;
        float time = 0.0f;
        float elapsed = 0.0f;
        bool stepped = false;
        /// Set by the step that finished it.
        bool done = false;
        std::vector<engine::Color> working;
    };

    /// Blends layer colours over base colours vertex by vertex: coverage t = transparency × opacity
    /// (clamped), the base moves towards the blend mode's target by t in the channels the masks allow,
    /// and the base coverage grows by t (clamped). Nothing happens when the arrays differ in length.
    static void MergeColors(std::vector<engine::Color>& baseColors, std::vector<float>& baseTransparency,
                            const std::vector<engine::Color>& layerColors,
                            const std::vector<float>& layerTransparency, VertexPaintBlendMode blendMode,
                            float opacity, bool maskR, bool maskG, bool maskB, bool maskA);

    /// Moves the object's colours from start to end over `time` seconds of frame time, one step a
    /// frame, ending on the end colours (at once for a time of 0 or less).
    static engine::Routine LerpColors(engine::Ref<VertexPaintObject> object, std::vector<engine::Color> start,
                                      std::vector<engine::Color> end, float time);
};

}  // namespace holms
