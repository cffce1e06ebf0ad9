#pragma once

#include "engine/content/DataAsset.h"

namespace engine
{
/// The surface material of a collider. The stand-in has no friction or bounce: the game uses a material
/// only as a key (which sounds a surface makes), compared by identity.
class PhysicMaterial : public DataAsset
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

}  // namespace engine
