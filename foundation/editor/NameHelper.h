#pragma once

#include "engine/core/Behaviour.h"

namespace holms
{
/// Marks an object for the editor's naming tools. It has no fields and does nothing in the game.
class NameHelper final : public engine::Behaviour
{
};

}  // namespace holms
