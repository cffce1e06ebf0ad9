#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine
{
/// The outline-glow effect's per-object component: while on, its object's renderers glow in a colour.
/// The stand-in keeps the state the game sets.
class Highlighter : public Behaviour
{
public:
    void ConstantOn(const Color& color)
    {
        constantOn = true;
        constantColor = color;
    }
    void ConstantOff() { constantOn = false; }
    bool IsConstantOn() const { return constantOn; }
    const Color& GetConstantColor() const { return constantColor; }

    /// Glows even where other geometry hides the object.
    bool seeThrough = false;

private:
    Color constantColor;
    bool constantOn = false;
};

}  // namespace engine
