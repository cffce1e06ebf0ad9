#pragma once

#include "engine/core/Component.h"

namespace engine
{
/// A cloth on a skinned mesh. The game never lets cloth run live (it plays recorded cloth back), so this
/// stand-in simulates nothing: it holds its settings so that scenes naming it load and the game can
/// find it and switch its object off.
class Cloth : public Component
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("enabled", enabled);
        v("damping", damping);
        v("stretchingStiffness", stretchingStiffness);
        v("bendingStiffness", bendingStiffness);
    }

    bool enabled = true;
    float damping = 0.0f;
    float stretchingStiffness = 1.0f;
    float bendingStiffness = 0.0f;
};

}  // namespace engine
