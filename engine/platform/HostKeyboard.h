#pragma once

#include <string>

#include "engine/event/Event.h"

namespace engine
{
/// A hardware keyboard as the host app of a phone or set-top box hands it on: not as a device the input
/// mapping reads, but as the text of the keystrokes typed ("a", "SPACE", "ESC", "→"), delivered to
/// whichever game object listens. A key held down arrives again and again at the host's repeat rate.
class HostKeyboard
{
public:
    /// Hands the text to every listener, in the order they subscribed.
    static void Deliver(const std::string& keystrokes);

    /// A held key's first repeat comes this many frames (at 60 a second) after it went down, each later
    /// repeat this many frames after the one before.
    static constexpr int kRepeatDelayFrames = 21;
    static constexpr int kRepeatIntervalFrames = 6;

    static inline Event<const std::string&> keystrokesDelivered;
};

}  // namespace engine
