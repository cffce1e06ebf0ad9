#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Keeps its object out of vertex painting.
class DontVertexPaintObject : public engine::Behaviour
{
};

}  // namespace holms
