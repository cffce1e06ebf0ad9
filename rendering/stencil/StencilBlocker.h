#pragma once

#include "engine/core/Component.h"

namespace holms::StencilSystem
{
/// Keeps the object it sits on, and everything below it, out of a parent target's renderer search.
class StencilBlocker : public engine::Component
{
};

}  // namespace holms::StencilSystem
