#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"

namespace holms
{
/// Colours a set of line renderers with one colour.
class EpicColourTinter : public engine::Behaviour
{
public:
    /// Each line's end and start colour become the colour, and its gradient a fixed one of that colour
    /// (alpha included) at both ends.
    void SetColour(const engine::Color& value);

    template <class V>
    void Fields(V& v)
    {
        v("colour", colour);
        v("lineRenderers", lineRenderers);
    }

    /// Not read.
    engine::Color colour = engine::Color::White();
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;
};

struct EpicColourTinterUtils
{
    /// `SetColour` when the tinter exists.
    static void SafeSetColour(EpicColourTinter* tinter, const engine::Color& value)
    {
        if (tinter)
            tinter->SetColour(value);
    }
};

}  // namespace holms
