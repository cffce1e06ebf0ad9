#pragma once

#include "engine/core/Behaviour.h"

namespace engine
{
/// Where the game hears from. Only its enabled flag matters to the game: one listener is live at a time.
class AudioListener : public Behaviour
{
};

}  // namespace engine
