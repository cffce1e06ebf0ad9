#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine
{
/// A drawn UI element (a panel, an image) with its tint. Nothing is drawn headless; the colour is what
/// the game set.
class Graphic : public Behaviour
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("color", color);
    }

    Color color = Color::White();
};

}  // namespace engine
