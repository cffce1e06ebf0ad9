#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks a light that the phone build could do without; nothing looks for it in this build.
class PerformanceLight : public engine::Behaviour
{
};

}  // namespace holms
