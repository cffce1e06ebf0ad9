#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks a level scene as one whose stage time is driven by its own controllers. It has no behaviour.
class SceneStageTimeController : public engine::Behaviour
{
};

}  // namespace holms
