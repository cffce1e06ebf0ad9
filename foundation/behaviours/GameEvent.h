#pragma once

namespace holms
{
/// Base of the typed game events raised on the `Events` bus, which delivers each by its exact run-time
/// type.
class GameEvent
{
public:
    GameEvent() = default;
    GameEvent(const GameEvent&) = default;
    GameEvent& operator=(const GameEvent&) = default;
    virtual ~GameEvent() = default;
};

}  // namespace holms
