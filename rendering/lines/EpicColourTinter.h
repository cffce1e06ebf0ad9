#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"

namespace holms
{
/// Tints a set of line renderers with one colour.
class EpicColourTinter : public engine::Behaviour
{
public:
    /// Each line's end and start colour become the colour, and its gradient a fixed one of that colour.
    void SetColour(const engine::Color& newColour);

    template <class V>
    void Fields(V& v)
    {
        v("colour", colour);
        v("lineRenderers", lineRenderers);
    }

    /// Not read by code: the editor's colour.
    engine::Color colour = engine::Color::White();
    std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;
};

namespace EpicColourTinterUtils
{
/// `SetColour` on the tinter; nothing for none.
void SafeSetColour(EpicColourTinter* tinter, const engine::Color& colour);
}  // namespace EpicColourTinterUtils

}  // namespace holms
