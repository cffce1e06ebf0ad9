#pragma once

#include "engine/render/Renderer.h"

namespace engine
{
/// The renderer of a particle system's particles.
class ParticleSystemRenderer : public Renderer
{
};

}  // namespace engine
