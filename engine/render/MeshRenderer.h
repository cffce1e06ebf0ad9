#pragma once

#include "engine/render/Renderer.h"

namespace engine
{
/// The renderer of a scene object's mesh filter.
class MeshRenderer : public Renderer
{
};

}  // namespace engine
