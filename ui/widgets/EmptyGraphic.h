#pragma once

#include "engine/ui/Graphic.h"

namespace holms
{
/// A graphic that draws nothing (an empty mesh) but still takes pointer events: an invisible touch
/// area.
class EmptyGraphic : public engine::Graphic
{
public:
    void OnPopulateMesh(engine::VertexHelper& mesh) override { mesh.Clear(); }

    template <class V>
    void Fields(V& v)
    {
        engine::Graphic::Fields(v);
    }
};

}  // namespace holms
