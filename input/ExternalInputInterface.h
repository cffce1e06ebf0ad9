#pragma once

namespace holms
{
/// Whether the platform delivers a hardware keyboard's keystrokes to the game as text.
class ExternalInputInterface
{
public:
    /// True on iPhone players; the engine knows no tvOS player.
    static bool SetupExternalInput();

    /// Not read.
    static inline bool DEBUG_IN_EDITOR = false;
};

}  // namespace holms
