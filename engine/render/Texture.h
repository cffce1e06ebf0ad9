#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine
{
/// A texture asset of the render stand-in: a name and a size in texels, no pixels. Owned by whoever
/// made or loaded it.
class Texture : public Object
{
public:
    Texture() = default;
    explicit Texture(std::string textureName, int textureWidth = 0, int textureHeight = 0)
        : Object(std::move(textureName)), width(textureWidth), height(textureHeight)
    {
    }

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

private:
    int width = 0;
    int height = 0;
};

}  // namespace engine
