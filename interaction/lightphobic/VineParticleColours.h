#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "interaction/lightphobic/LightPhobicVineData.h"

namespace engine
{
class ParticleSystem;
}

namespace holms
{
/// Colours every particle of a vine's particle system by where it is, into the data's channel.
namespace VineParticleColours
{
/// A particle's colour from its world position and its position in the system's own space.
using ColourOf = std::function<engine::Color(const engine::Vector3& world, const engine::Vector3& local)>;

void Apply(engine::ParticleSystem& system, ParticleColourChannel channel, const ColourOf& colourOf);
/// Where a value lies in a range, 0 for a range of no width (a vine authored flat).
float SafeParam(float value, float from, float to);
}  // namespace VineParticleColours

}  // namespace holms
