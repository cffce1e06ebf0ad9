#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace engine
{
/// A material of the render stand-in: the shader it was made for and its render queue. Owned by whoever
/// made it.
class Material : public Object
{
public:
    /// The queue of ordinary opaque geometry, used until one is set.
    static constexpr int kDefaultRenderQueue = 2000;

    explicit Material(std::string shader) : Object(shader), shaderName(std::move(shader)) {}

    const std::string& GetShaderName() const { return shaderName; }
    int GetRenderQueue() const { return renderQueue; }
    void SetRenderQueue(int queue) { renderQueue = queue; }

    /// Makes a pass of this material the one that immediate draws (`Graphics::DrawMeshNow`) use until
    /// another pass is activated. The stand-in's shaders have every pass; returns true.
    bool SetPass(int pass);

private:
    std::string shaderName;
    int renderQueue = kDefaultRenderQueue;
};

}  // namespace engine
