#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// The low-pass filter of a voice's scene object. The stand-in keeps its settings for the game and tests.
class AudioLowPassFilter : public Behaviour
{
public:
    /// Hertz; 22000 lets everything through.
    float cutoffFrequency = 5000.0f;
    float lowpassResonanceQ = 1.0f;
};

}  // namespace engine
