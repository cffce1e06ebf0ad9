#pragma once

#include "engine/content/DataAsset.h"

namespace engine
{
/// A picture for UI images. Nothing is drawn headless: a sprite is known by its name and resource path.
class Sprite final : public DataAsset
{
public:
    template <class V>
    void Fields(V& /*v*/)
    {
    }
};

}  // namespace engine
