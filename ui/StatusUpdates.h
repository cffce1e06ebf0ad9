#pragma once

#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "foundation/GameEvent.h"

namespace holms
{
/// The on-screen status-update display. What is here so far is its bus event; the display itself
/// (showing the text for its time) completes it.
class StatusUpdates : public engine::Behaviour
{
public:
    /// A message to show for `displayTime` seconds.
    class UpdateStatusEvent : public GameEvent
    {
    public:
        UpdateStatusEvent(std::string statusText, float seconds)
            : text(std::move(statusText)), displayTime(seconds)
        {
        }

        std::string text;
        float displayTime = 0.0f;
    };
};

}  // namespace holms
