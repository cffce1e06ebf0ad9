#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// The full-body biped inverse-kinematics stand-in. Headless it solves nothing; the game switches it on
/// and off and tests read the enabled flag.
class FullBodyBipedIK final : public Behaviour
{
};

}  // namespace engine
