#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace holms
{
/// What the render stand-in was given in the frames since the last `Take`, for the game's trace: the
/// effects mask; per enabled camera (by depth) its effect components that are switched on, the command
/// buffers attached to it (name, how often it ran them, how many commands they hold); the image copies
/// (their shader, empty for a plain copy); how many shader globals were written; and every renderer the
/// cameras saw, with its world position, rounded to millimetres so the text is stable.
class RenderFrameDigest
{
public:
    nlohmann::json Take();

private:
    size_t blitsSeen = 0;
    long globalWritesSeen = 0;
};

}  // namespace holms
