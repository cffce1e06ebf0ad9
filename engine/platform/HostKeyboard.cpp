/*
 * Forwards keystroke text unchanged to the subscribers of one shared event.
 */
#include "engine/platform/HostKeyboard.h"

namespace engine
{
void HostKeyboard::Deliver(const std::string& keystrokes)
{
    keystrokesDelivered.Raise(keystrokes);
}

}  // namespace engine
