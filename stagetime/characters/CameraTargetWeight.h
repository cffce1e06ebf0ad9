#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks a scene object (a character bone, a level marker) that camera shots can track or look at.
class CameraTargetWeight : public engine::Behaviour
{
};

}  // namespace holms
