/*
 * Reads a system's particles, asks a callback for each one's colour and writes them back with the
 * colour in the chosen channel. The callback gets both world and own-space positions, whichever
 * space the system simulates in.
 */
#include "interaction/lightphobic/VineParticleColours.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace holms
{
void VineParticleColours::Apply(engine::ParticleSystem& system, ParticleColourChannel channel,
                                const ColourOf& colourOf)
{
    const engine::Transform* space = system.GetTransform();
    const bool local = system.main.simulationSpace == engine::ParticleSystemSimulationSpace::Local;
    std::vector<engine::Particle> particles = system.GetParticles();
    for (engine::Particle& particle : particles)
    {
        // Particle positions are in simulation space, so one of the two positions is the stored
        // one and the other is converted.
        const engine::Vector3 world = local ? space->TransformPoint(particle.position) : particle.position;
        const engine::Vector3 own =
            local ? particle.position : space->InverseTransformPoint(particle.position);
        const engine::Color colour = colourOf(world, own);
        switch (channel)
        {
            case ParticleColourChannel::StartingColor:
                particle.startColor = engine::ToColor32(colour);
                break;
            // The custom channels take the colour's floats as they are, without the conversion to
            // `Color32`.
            case ParticleColourChannel::CUSTOM_CHANNEL_1:
                particle.customData1 = engine::Vector4(colour.r, colour.g, colour.b, colour.a);
                break;
            case ParticleColourChannel::CUSTOM_CHANNEL_2:
                particle.customData2 = engine::Vector4(colour.r, colour.g, colour.b, colour.a);
                break;
        }
    }
    // The loop changed a local list, so nothing shows until it is handed back.
    system.SetParticles(particles);
}

float VineParticleColours::SafeParam(float value, float from, float to)
{
    const float width = to - from;
    // Not clamped: in a range of -1 to 1, 0 gives 0.5 and 2 gives 1.5.
    return width != 0.0f ? (value - from) / width : 0.0f;
}

}  // namespace holms
