#pragma once

#include "engine/ui/Graphic.h"

namespace holms
{
/// A graphic that draws nothing (an empty mesh) but still takes pointer events: an invisible touch
/// area.
class EmptyGraphic : public engine::Graphic
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

}  // namespace holms
