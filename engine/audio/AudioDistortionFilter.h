#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// The distortion filter of a voice's scene object. The stand-in keeps its level for the game and tests.
class AudioDistortionFilter : public Behaviour
{
public:
    /// 0 (clean) to 1.
    float distortionLevel = 0.5f;
};

}  // namespace engine
