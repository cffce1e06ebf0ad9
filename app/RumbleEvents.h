#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "flow/controls/RumbleManager.h"

namespace holms::app
{
/// What the pad feels, noted for the run's summary: each rumble the rumble manager starts playing, one
/// shot or looping, by its file's name, and the pads' motors starting and stopping.
///
/// `Look` once a frame; it keeps the players it has seen while the manager plays them.
class RumbleEvents
{
public:
    using Note = std::function<void(std::string)>;

    explicit RumbleEvents(Note note) : note(std::move(note)) {}
    RumbleEvents(const RumbleEvents&) = delete;
    RumbleEvents& operator=(const RumbleEvents&) = delete;

    void Look();

private:
    Note note;
    std::vector<RumbleManager::Player> playing;
    bool padShaking = false;
};

}  // namespace holms::app
