#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Tiles the main texture of its renderer's shared material by the object's world scale every frame.
/// The material is shared, so every renderer using it shows the tiling of the last object that wrote it.
class TileMaterial : public engine::Behaviour
{
public:
    void Update() override;

    template <class V>
    void Fields(V& v)
    {
        v("scaleToTiles", scaleToTiles);
    }

    float scaleToTiles = 0.667f;
};

}  // namespace holms
