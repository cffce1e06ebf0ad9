#pragma once

#include "engine/content/DataAsset.h"

namespace engine
{
/// The surface material of a collider: its friction and bounce in the physics world. The game also uses a
/// material as a key (which sounds a surface makes, which density a prop has), compared by identity or
/// by name.
class PhysicMaterial : public DataAsset
{
public:
    template <class V>
    void Fields(V& v)
    {
        v("dynamicFriction", dynamicFriction);
        v("staticFriction", staticFriction);
        v("bounciness", bounciness);
    }

    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    /// 0 (no bounce) to 1.
    float bounciness = 0.0f;
};

}  // namespace engine
